/*
 * The to-do view: one multi-line input holds an item's text, the list shows each item's first line
 * coloured by whether it is done, and an extra word saves the edited item as done.
 */
#include "panels/organizer/TodoView.h"

#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "panels/organizer/SubviewArea.h"

namespace orvax {

TodoView::TodoView(const OrganizerViewContext& context)
    : RecordView(context, {organizer_keys::kTodoSection, kTodoSection, 0, 1}) {}

std::vector<WordOf<TodoView>> TodoView::Words() {
  std::vector<WordOf<TodoView>> words =
      EditorWordsOf<TodoView>({"PADDTODONEW", "PADDTODOCANCEL", "PADDTODOSAVE", "PADDTODODEL"});
  words.push_back({"PADDTODODONE", [](TodoView& view) { view.SaveItem(true); }});
  return words;
}

void TodoView::FillList() {
  MultiLineList& list = *subview().recordList;
  list.Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    // Empty entries get no line; the item data keeps the record index.
    if (entry.isEmpty()) continue;
    AddListLine(list, FirstLine(TodoText(entry)), IsOpenTodo(entry) ? kEntryColour : kDoneColour, i);
  }
}

void TodoView::ShowRecord(int index) {
  // Index -1 reads as an empty entry, which is not open, so the done key hides.
  const QString entry = records_.At(index);
  if (index < 0) subview().recordList->SetSelectedIndex(-1);
  // The done key is the theme's first button.
  (*subview().buttons)[0]->setVisible(subview().buttonTable.count > 0 && IsOpenTodo(entry));
  ShowRecordText(*subview().textInput(), TodoText(entry));
}

void TodoView::Save() { SaveItem(false); }

void TodoView::SaveItem(bool done) {
  const QString text = StripSeparators(RecordText(*subview().textInput()));
  const std::optional<int> selected = subview().SelectedRecord();
  // Marking done needs a selected item to mark.
  if (text.isEmpty() || (done && !selected)) return;
  // A done item stays done when it is saved again.
  const bool wasDone = selected && !IsOpenTodo(records_.At(*selected));
  SaveEntry(TodoEntry(done || wasDone, text), false);
}

bool TodoView::EditorEmpty() { return RecordText(*subview().textInput()).isEmpty(); }

QWidget* TodoView::FirstInput() { return subview().textInput(); }

}  // namespace orvax
