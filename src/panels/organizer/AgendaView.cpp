/*
 * The agenda view moves appointments between stored records and its editor controls. ShowEntry
 * turns a record into an AgendaEditor with EditorFor, keeps its times in begin_ and end_, and sets
 * the option buttons from it. ReadEditor collects the controls back into an AgendaEditor, which
 * Save turns into a record with BuildAgendaRecord. The time words change begin_ and end_ in place,
 * and ShowTimes redraws the labels from them. The kind options decide whether the labels show a
 * date and whether the weekdays or the date keys are enabled. After a write or a delete the host
 * rebuilds its week and overview, and the list is refilled from records_, with present_ choosing
 * past or present.
 */
#include "panels/organizer/AgendaView.h"

#include <QButtonGroup>

#include "commands/ProgramArea.h"
#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/SubviewArea.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// Each group of options is exclusive on its own.
template <size_t N>
QButtonGroup* Group(const std::array<QRadioButton*, N>& options, QObject* parent) {
  // The group is a child of `parent`, and each button's id is its index in the array, so kinds[0]
  // has id 0.
  auto* group = new QButtonGroup(parent);
  for (size_t i = 0; i < N; ++i) {
    // An auto-exclusive radio button is exclusive with every sibling radio button. The group takes
    // that job over, but only among its own buttons.
    options[i]->setAutoExclusive(false);
    group->addButton(options[i], static_cast<int>(i));
  }
  return group;
}

}  // namespace

AgendaView::AgendaView(const OrganizerViewContext& context) : OrganizerView(context) {
  QWidget* area = subview().area;
  // A click on either kind switches which of the weekdays or date keys are enabled. It also
  // redraws the labels, because a weekly entry shows "--" for the date parts.
  QObject::connect(Group(subview().kinds, area), &QButtonGroup::idClicked, area, [this] {
    EnableKind();
    ShowTimes();
  });
  // The priorities need no handler: ReadEditor finds the checked one when saving.
  Group(subview().priorities, area);
}

std::vector<WordOf<AgendaView>> AgendaView::Words() {
  std::vector<WordOf<AgendaView>> words = {
      {"PADDAGENDANEW",
       [](AgendaView& view) {
         // Clearing the selection first means a later save has no old entry to replace, so it adds
         // a new one.
         view.subview().recordList->SetSelectedIndex(-1);
         view.ShowEntry(-1);
       }},
      {"PADDAGENDACANCEL", [](AgendaView& view) { view.ShowEntry(view.subview().SelectedRecordOrNone()); }},
      {"PADDAGENDASAVE", &AgendaView::Save},
      {"PADDAGENDADEL", &AgendaView::Delete},
      {"PADDAGENDAPAST", [](AgendaView& view) { view.ListPresent(false); }},
      {"PADDAGENDAPRESENT", [](AgendaView& view) { view.ListPresent(true); }},
  };
  for (const QString& word : AgendaTimeWords()) {
    // Each time word gets its own lambda holding the word. The labels are redrawn only when
    // ApplyAgendaTimeCommand reports that it changed begin_ or end_.
    words.push_back({word.toLatin1(), [word](AgendaView& view) {
                       if (ApplyAgendaTimeCommand(word, view.begin_, view.end_)) view.ShowTimes();
                     }});
  }
  return words;
}

bool AgendaView::Open() {
  const AgendaLayout layout = ReadAgendaLayout(shell());
  SubviewArea& view = subview();
  const QString section = QLatin1String(organizer_keys::kAgendaSection);
  if (!view.Load(section, layout.subview)) return false;
  // Only indices 1 to 7 are dressed, matching ReadNumbered starting at 1, so labels[0] and
  // priorities[0] are left as SubviewArea made them.
  for (size_t i = 1; i <= 7; ++i) {
    Dress(*view.labels[i], layout.labels[i]);
    Dress(*view.priorities[i], layout.priorities[i]);
  }
  for (size_t i = 0; i < view.weekdays.size(); ++i) Dress(*view.weekdays[i], layout.weekdays[i]);
  for (size_t i = 0; i < view.kinds.size(); ++i) Dress(*view.kinds[i], layout.kinds[i]);
  if (layout.dateTray) {
    view.dateTray->setGeometry(layout.dateTray->Rect());
    view.dateTray->LoadPicture(ThemePicture(shell(), (*layout.dateTray)[MediaField::File]));
    view.dateTray->show();
  }
  // The date tray carries six date keys, modebut1 to modebut6.
  view.dateKeys->Load(section, QLatin1String(organizer_keys::kAgendaDateKey), 6);
  Dress(*view.lineInput(0), layout.spareInput, QStringLiteral("Field 1"));
  view.lineInput(0)->clear();
  Dress(*view.textInput(), layout.text, QStringLiteral("Appointment"));
  view.textInput()->clear();
  // Every opening starts on the present appointments, whatever list was shown last time.
  present_ = true;
  FillList();
  ShowEntry(-1);
  area().ParkFocus();
  return true;
}

void AgendaView::FillList() {
  MultiLineList& list = *subview().recordList;
  list.Clear();
  for (const AgendaLine& line : FillAgendaList(shell(), host().Week(), present_, records_)) {
    // A heading line gets the day colour, and an entry line the entry colour. line.number becomes
    // the item's data, which ListClick later passes back to ShowEntry.
    AddListLine(list, line.text, line.heading ? kDayColour : kEntryColour, line.number);
  }
}

std::optional<QString> AgendaView::SelectedEntry() const {
  const std::optional<int> index = subview().SelectedRecord();
  // With nothing selected there is no entry; otherwise the selected item's record index is looked
  // up in records_.
  if (!index) return std::nullopt;
  return records_.At(*index);
}

void AgendaView::ShowEntry(int index) {
  SubviewArea& view = subview();
  // A negative index never reaches records_.At, so EditorFor is given an empty entry.
  const QString entry = index < 0 ? QString() : records_.At(index);
  // An empty editor has no line to save over.
  if (entry.isEmpty()) view.recordList->SetSelectedIndex(-1);
  const AgendaEditor editor = EditorFor(entry, shell().Now());
  begin_ = editor.begin;
  end_ = editor.end;
  ShowRecordText(*view.textInput(), editor.text);
  // The clamp keeps any stored priority on a button: 9 checks priorities[7], and -2 checks
  // priorities[0].
  view.priorities[static_cast<size_t>(std::clamp(editor.priority, 0, 7))]->setChecked(true);
  view.kinds[editor.weekly ? 1 : 0]->setChecked(true);
  // A dated entry clears every weekday box, whatever the record holds.
  for (size_t d = 0; d < view.weekdays.size(); ++d) view.weekdays[d]->setChecked(editor.weekly && editor.weekdays[d]);
  // ShowTimes and EnableKind read kinds[0], so they must come after the kind is checked above.
  ShowTimes();
  EnableKind();
}

void AgendaView::ShowTimes() {
  const std::array<QLabel*, 8>& labels = subview().labels;
  labels[1]->setText(begin_.toString(QStringLiteral("HH")));
  labels[2]->setText(begin_.toString(QStringLiteral("mm")));
  labels[3]->setText(end_.toString(QStringLiteral("HH")));
  labels[4]->setText(end_.toString(QStringLiteral("mm")));
  // Whether the date is shown follows the kind option on screen, not the record, so a click on a
  // kind changes it at once.
  const bool dated = subview().kinds[0]->isChecked();
  labels[5]->setText(dated ? begin_.toString(QStringLiteral("dd")) : QStringLiteral("--"));
  labels[6]->setText(dated ? MonthLabel(begin_) : QStringLiteral("--"));
  labels[7]->setText(dated ? begin_.toString(QStringLiteral("yyyy")) : QStringLiteral("--"));
}

void AgendaView::EnableKind() {
  const bool dated = subview().kinds[0]->isChecked();
  for (QCheckBox* day : subview().weekdays) day->setEnabled(!dated);
  for (PictureBox* key : subview().dateKeys->Controls()) key->setEnabled(dated);
}

AgendaEditor AgendaView::ReadEditor() {
  SubviewArea& view = subview();
  AgendaEditor editor;
  editor.begin = begin_;
  editor.end = end_;
  editor.text = RecordText(*view.textInput());
  editor.weekly = view.kinds[1]->isChecked();
  editor.priority = 0;
  // The group makes at most one priority checked. If none is checked, the priority stays 0.
  for (int p = 0; p < 8; ++p) {
    if (view.priorities[static_cast<size_t>(p)]->isChecked()) editor.priority = p;
  }
  // A dated entry saves no weekdays, even if boxes were left checked while the entry was weekly.
  for (size_t d = 0; d < view.weekdays.size(); ++d) editor.weekdays[d] = editor.weekly && view.weekdays[d]->isChecked();
  return editor;
}

void AgendaView::Save() {
  const QString record = BuildAgendaRecord(ReadEditor());
  // The selected record is the one the save replaces; nullopt makes it a new entry.
  const SaveOutcome outcome = SaveAgendaEntry(shell(), records_, SelectedEntry(), record);
  if (const std::optional<QString> refusal = SaveRefusal(outcome, record)) {
    // On a refusal the editor keeps what was typed, so the user can correct it and save again.
    TellRefusal(*refusal);
    return;
  }
  // Only a written record changes the week and the list. Any other outcome that is not refused
  // still empties the editor and rebuilds the overview.
  if (outcome == SaveOutcome::Written) {
    host().RebuildWeek();
    FillList();
  }
  ShowEntry(-1);
  host().BuildOverview();
}

void AgendaView::Delete() {
  const std::optional<QString> old = SelectedEntry();
  // Delete does nothing with no selection or an empty record, and asks for confirmation only after
  // that check.
  if (!old || old->isEmpty()) return;
  if (!ConfirmDelete()) return;
  DeleteAgendaEntry(shell(), records_, *old);
  host().RebuildWeek();
  FillList();
  ShowEntry(-1);
  host().BuildOverview();
}

void AgendaView::ListPresent(bool present) {
  // present_ is read by FillList, so it must be set before the list is refilled.
  present_ = present;
  FillList();
  ShowEntry(-1);
}

}  // namespace orvax
