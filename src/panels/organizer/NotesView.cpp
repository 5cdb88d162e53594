/*
 * The notes view supplies the record view's hooks for notes. Each stored note is listed by its
 * NoteTitle, with its record index as item data. Showing a note splits it into a title in the line
 * input and a body in the text input. Saving joins the two with NoteEntry after StripSeparators
 * has cleaned both.
 */
#include "panels/organizer/NotesView.h"

#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "panels/organizer/SubviewArea.h"

namespace orvax {

NotesView::NotesView(const OrganizerViewContext& context)
    : RecordView(context, {organizer_keys::kNotesSection, kNotesSection, 1, 2}) {}

std::vector<WordOf<NotesView>> NotesView::Words() {
  return EditorWordsOf<NotesView>({"PADDNOTNEW", "PADDNOTCANCEL", "PADDNOTSAVE", "PADDNOTDEL"});
}

void NotesView::FillList() {
  MultiLineList& list = *subview().recordList;
  list.Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    // Empty records are skipped, but the index i is still stored, so every list line points at its
    // own record.
    if (!entry.isEmpty()) AddListLine(list, NoteTitle(entry), kEntryColour, i);
  }
}

void NotesView::ShowRecord(int index) {
  const QString entry = records_.At(index);
  // A negative index also clears the list's selection, so the following save adds a new note
  // instead of replacing one.
  if (index < 0) subview().recordList->SetSelectedIndex(-1);
  subview().lineInput(0)->setText(NoteTitle(entry));
  ShowRecordText(*subview().textInput(), NoteText(entry));
}

void NotesView::Save() {
  const QString text = StripSeparators(RecordText(*subview().textInput()));
  // A note whose text is empty is not saved, even if it has a title.
  if (text.isEmpty()) return;
  SaveEntry(NoteEntry(StripSeparators(subview().lineInput(0)->text()), text), true);
}

bool NotesView::EditorEmpty() { return RecordText(*subview().textInput()).isEmpty(); }

QWidget* NotesView::FirstInput() { return subview().lineInput(0); }

}  // namespace orvax
