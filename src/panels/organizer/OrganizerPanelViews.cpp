// The organizer's address, calendar, to-do, log-book and notes views: the widget edge of
// mod_OrganizerViews.

#include <QEvent>
#include <QLocale>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/RequesterDialog.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerPanel.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

const QColor kOpenColour(170, 190, 230);
const QColor kDoneColour(120, 125, 140);

// Each view writes its mode string into shell_.OrganizerMode as its last step, and the view's
// words compare against it before they act.
const QString kAddressMode = QStringLiteral("ADR");
const QString kCalendarMode = QStringLiteral("CAL");
const QString kLogMode = QStringLiteral("LOG");
const QString kNotesMode = QStringLiteral("NOT");
const QString kTodoMode = QStringLiteral("TOD");

// The colour is set before the item is added, and the item's data holds the record's index in
// records_, which SelectedRecord reads back when the item is selected.
void AddListItem(MultiLineList& list, const QString& text, const QColor& colour, int index) {
  list.SetForeColour(colour);
  list.SetItemData(list.AddItem(text), index);
}

// Styles and shows a control that the theme places; one without its line stays hidden.
void Place(QWidget& control, const std::optional<ElementRecord>& record) {
  // Without a layout line, the control is neither styled nor shown, so it keeps whatever
  // visibility it already had.
  if (!record) return;
  StyleControl(control, *record);
  control.show();
}

// Tells of every key released in a watched control.
class KeyReleases : public QObject {
 public:
  KeyReleases(QObject* parent, std::function<void(QObject*)> released)
      : QObject(parent), released_(std::move(released)) {}

 protected:
  // Returning false lets every event still reach the control, so the filter only observes key
  // releases and never swallows them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released_(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> released_;
};

}  // namespace

// "Open" words switch views whatever the current mode is; every other word is wrapped in `in`, so
// it does nothing unless its own view is the one open.
std::vector<Panel::Word> OrganizerPanel::RecordViewWords() {
  // A view's words act only while it is open: a theme button elsewhere must not write one kind's
  // editor into another kind's section.
  const auto in = [this](const QString& mode, std::function<void()> run) {
    // The mode is checked each time the word runs, not when the list is built, so a word made for
    // one view stays inert while another view is open.
    return [this, mode, run](const Command&) {
      if (shell_.OrganizerMode == mode) run();
    };
  };
  const auto open = [this](const QString& mode, void (OrganizerPanel::*show)()) {
    return [this, mode, show](const Command&) { ShowMode(mode, show); };
  };
  const auto cancel = [this](void (OrganizerPanel::*show)(int)) {
    // Cancel redisplays the selected record, or the value SelectedRecordOrNone gives when nothing
    // is selected, and so throws away unsaved edits in the boxes.
    return [this, show] { (this->*show)(SelectedRecordOrNone()); };
  };
  const auto renew = [this](void (OrganizerPanel::*show)(int)) {
    return [this, show] {
      // Clearing the selection first makes the next save add a new record: SaveRecordOf passes
      // SelectedRecord() as the record to replace, and with no selection that is none.
      recordList->SetSelectedIndex(-1);
      (this->*show)(-1);
    };
  };
  std::vector<Word> words = {
      {"PADDSHOWADDRESS", open(kAddressMode, &OrganizerPanel::ShowAddressView)},
      {"PADDSHOWCALENDER", open(kCalendarMode, &OrganizerPanel::ShowCalendarView)},
      {"PADDSHOWTODO", open(kTodoMode, &OrganizerPanel::ShowTodoView)},
      {"PADDSHOWLOGBOOK", open(kLogMode, &OrganizerPanel::ShowLogView)},
      {"PADDSHOWNOTES", open(kNotesMode, &OrganizerPanel::ShowNotesView)},
      {"PADDADDRESSNEW", in(kAddressMode, renew(&OrganizerPanel::ShowAddress))},
      {"PADDADDRESSCANCEL", in(kAddressMode, cancel(&OrganizerPanel::ShowAddress))},
      {"PADDADDRESSSAVE", in(kAddressMode, [this] { SaveAddress(); })},
      {"PADDADDRESSDEL", in(kAddressMode,
                            [this] {
                              // Deleting an address needs a name in the first box, the same field
                              // SaveAddress requires; DeleteRecordOf returns early when it is
                              // empty.
                              DeleteRecordOf(kBookSection, lineInput(0)->text(), &OrganizerPanel::FillAddressList,
                                             &OrganizerPanel::ShowAddress);
                            })},
      {"PADDTODONEW", in(kTodoMode, renew(&OrganizerPanel::ShowTodo))},
      {"PADDTODOCANCEL", in(kTodoMode, cancel(&OrganizerPanel::ShowTodo))},
      {"PADDTODOSAVE", in(kTodoMode, [this] { SaveTodo(false); })},
      {"PADDTODODONE", in(kTodoMode, [this] { SaveTodo(true); })},
      {"PADDTODODEL", in(kTodoMode,
                         [this] {
                           // Deleting a to-do needs text in the text box as well as a selected
                           // record.
                           DeleteRecordOf(kTodoSection, RecordText(*textInput()), &OrganizerPanel::FillTodoList,
                                          &OrganizerPanel::ShowTodo);
                         })},
      {"PADDLOGNEW", in(kLogMode, renew(&OrganizerPanel::ShowLogEntry))},
      {"PADDLOGCANCEL", in(kLogMode, cancel(&OrganizerPanel::ShowLogEntry))},
      {"PADDLOGSAVE", in(kLogMode, [this] { SaveLogEntry(); })},
      {"PADDLOGDEL", in(kLogMode,
                        [this] {
                          DeleteRecordOf(kLogSection, RecordText(*textInput()), &OrganizerPanel::FillLogList,
                                         &OrganizerPanel::ShowLogEntry);
                        })},
      {"PADDNOTNEW", in(kNotesMode, renew(&OrganizerPanel::ShowNote))},
      {"PADDNOTCANCEL", in(kNotesMode, cancel(&OrganizerPanel::ShowNote))},
      {"PADDNOTSAVE", in(kNotesMode, [this] { SaveNote(); })},
      {"PADDNOTDEL", in(kNotesMode,
                        [this] {
                          DeleteRecordOf(kNotesSection, RecordText(*textInput()), &OrganizerPanel::FillNotesList,
                                         &OrganizerPanel::ShowNote);
                        })},
  };
  // The command's code is taken as the month number, and a month word acts only while the calendar
  // is open.
  for (const char* month : {"PADDCALJAN", "PADDCALFEB", "PADDCALMAR", "PADDCALAPR", "PADDCALMAY", "PADDCALJUN",
                            "PADDCALJUL", "PADDCALAUG", "PADDCALSEP", "PADDCALOCT", "PADDCALNOV", "PADDCALDEC"}) {
    words.push_back({month, [this](const Command& command) {
                       if (shell_.OrganizerMode == kCalendarMode) ShowMonth(command.code);
                     }});
  }

  return words;
}

void OrganizerPanel::WatchCalendarDays(const Inputs& inputs) {
  // A single filter, parented to viewArea, serves every day box; it finds which box released a key
  // by comparing the watched object with each lineInput(i).
  auto* releases = new KeyReleases(viewArea, [this](QObject* box) {
    for (int i = 0; i < kLineInputs; ++i) {
      if (lineInput(i) == box) CalendarDayEdited(i);
    }
  });
  for (int i = 0; i < kLineInputs; ++i) {
    QLineEdit* box = inputs.line[static_cast<size_t>(i)];
    box->installEventFilter(releases);
    // A paste with the mouse or a drop changes the note without a key.
    QObject::connect(box, &QLineEdit::textEdited, viewArea, [this, i] { CalendarDayEdited(i); });
  }
}

// The result is the record's index in records_, not the list line: lists skip empty records and
// the log list runs in reverse, so the two differ.
std::optional<int> OrganizerPanel::SelectedRecord() const {
  const int line = recordList->SelectedIndex();
  if (line < 0) return std::nullopt;
  return recordList->ItemData(line);
}

bool OrganizerPanel::LoadRecordView(const QString& section, int lineInputs, int multiInput) {
  // Line boxes and the text box share one array of layout entries, so it is sized for the larger
  // of the two counts.
  const RecordViewLayout layout = ReadRecordViewLayout(shell_, section, std::max(lineInputs, multiInput));
  if (!LoadSubview(section, layout.subview)) return false;
  // Reset so that boxes placed by an earlier view stay unmarked; ShowMonth shows only the boxes
  // marked here.
  linePlaced_.fill(false);
  for (int i = 0; i < lineInputs; ++i) {
    QLineEdit& box = *lineInput(i);
    const std::optional<ElementRecord>& record = layout.inputs[static_cast<size_t>(i)];
    box.clear();
    Place(box, record);
    linePlaced_[static_cast<size_t>(i)] = record.has_value();
  }
  // A multiInput of 0 means the view has no text box, as in the calendar; otherwise that box's
  // layout entry sits at multiInput - 1, for example index 1 for notes and index 0 for to-dos.
  if (multiInput > 0) {
    textInput()->clear();
    Place(*textInput(), layout.inputs[static_cast<size_t>(multiInput - 1)]);
  }
  // Only the log view has a stamp label, placed in the second view label.
  if (section == QLatin1String(organizer_keys::kLogSection)) Place(*viewLabels[1], layout.stamp);
  return true;
}

void OrganizerPanel::SaveRecordOf(const QString& section, const QString& entry, bool keepUnchanged,
                                  void (OrganizerPanel::*fill)(), void (OrganizerPanel::*show)(int)) {
  // The selected record, if any, is replaced; with keepUnchanged, an entry identical to it comes
  // back Unchanged without being written.
  const SaveOutcome outcome = SaveRecord(shell_, section, records_, SelectedRecord(), entry, keepUnchanged);
  // A refused or failed save shows a warning and leaves the list, the selection and the boxes as
  // they were.
  if (const std::optional<QString> refusal = SaveRefusal(outcome, entry)) {
    Ask(shell_, commands_, Notice{.text = *refusal, .severity = Severity::Warning});
    return;
  }
  // Nothing was written, so the list is not refilled and the current selection stays.
  if (outcome == SaveOutcome::Unchanged) return;
  (this->*fill)();
  (this->*show)(-1);
  // After a write, the list is refilled from the reloaded records, the boxes are cleared with -1,
  // and the overview is rebuilt to show the change.
  BuildOverview();
}

void OrganizerPanel::DeleteRecordOf(const QString& section, const QString& required, void (OrganizerPanel::*fill)(),
                                    void (OrganizerPanel::*show)(int)) {
  const std::optional<int> selected = SelectedRecord();
  if (required.isEmpty() || !selected) return;
  const Notice question{
      .text = QStringLiteral("Delete current item?"), .severity = Severity::Caution, .buttons = Buttons::YesNo};
  if (Ask(shell_, commands_, question) != Answer::Confirmed) return;
  // A failed delete leaves the view untouched.
  if (!DeleteRecord(shell_, section, records_, *selected)) return;
  (this->*fill)();
  (this->*show)(-1);
  BuildOverview();
}

// ---- Address book

void OrganizerPanel::ShowAddressView() {
  // Sixteen line boxes are used; if the sub-view fails to load, the mode is not changed, so the
  // previous view's words keep their guard.
  if (!LoadRecordView(QLatin1String(organizer_keys::kAddressSection), 16, kAddressInputs)) return;
  LoadSection(shell_, kBookSection, records_);
  FillAddressList();
  ShowAddress(-1);
  area_.ParkFocus();
  ShowOrganizer();
  shell_.OrganizerMode = kAddressMode;
}

void OrganizerPanel::FillAddressList() {
  recordList->Clear();
  for (int i = 0; i < records_.Count(); ++i) AddListItem(*recordList, AddressListItem(records_.At(i)), kOpenColour, i);
}

void OrganizerPanel::ShowAddress(int index) {
  // With index -1, At returns an empty string, so every box is filled from an empty record and the
  // view is cleared.
  const AddressInputs inputs = AddressInputsOf(records_.At(index));
  if (index < 0) recordList->SetSelectedIndex(-1);
  for (int i = 0; i < 16; ++i) lineInput(i)->setText(inputs[static_cast<size_t>(i)]);
  // The seventeenth input goes to the multi-line text box.
  ShowRecordText(*textInput(), inputs[16]);
}

void OrganizerPanel::SaveAddress() {
  AddressInputs inputs;
  // Separators are removed so that typed text cannot split the stored record into extra fields.
  for (int i = 0; i < 16; ++i) inputs[static_cast<size_t>(i)] = StripSeparators(lineInput(i)->text());
  inputs[16] = StripSeparators(RecordText(*textInput()));
  // An address without a name in the first box is not saved.
  if (inputs[0].isEmpty()) return;
  SaveRecordOf(kBookSection, BookEntry(AddressRecord(inputs)), false, &OrganizerPanel::FillAddressList,
               &OrganizerPanel::ShowAddress);
}

// ---- Calendar

void OrganizerPanel::ShowCalendarView() {
  if (!LoadRecordView(QLatin1String(organizer_keys::kCalendarSection), kLineInputs, 0)) return;
  // The theme's caption is kept before ShowMonth appends the month name to it, so switching months
  // never stacks one name after another.
  calendarCaption_ = viewLabels[0]->text();
  PlaceDayCells();
  ShowMonth(shell_.Now().date().month());
  ShowOrganizer();
  shell_.OrganizerMode = kCalendarMode;
}

// Each cell lies under its box, which covers all of it but the number and the outline.
void OrganizerPanel::PlaceDayCells() {
  const std::optional<ElementRecord> cell = ThemeElement(shell_, QLatin1String(organizer_keys::kCalendarSection),
                                                         QLatin1String(organizer_keys::kCalendarDayCell));
  // Without the day-cell element, no day labels are made or shown.
  dayCellsPlaced_ = cell.has_value();
  if (!cell) return;
  // Fields 3, 4 and 5 of the cell element give the text, background and border colours.
  const QString look = QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; padding-left: 2px; }")
                           .arg(ParseColour(cell->Field(3)).name(), ParseColour(cell->Field(4)).name(),
                                ParseColour(cell->Field(5)).name());
  for (int i = 0; i < kLineInputs; ++i) {
    QLabel*& day = dayCells_[static_cast<size_t>(i)];
    // Labels are made once and reused each time the calendar is shown again.
    if (day == nullptr) day = new QLabel(QString::number(i + 1), viewArea);
    StyleControl(*day, *cell);
    day->setStyleSheet(look);
    day->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The cell's rectangle is relative to its box, so it is moved by the box's position.
    day->setGeometry(cell->Rect().translated(lineInput(i)->pos()));
    // Lowered so the box stays on top and only the number and outline show around it.
    day->lower();
  }
}

void OrganizerPanel::ShowMonth(int month) {
  // Boxes past the month's length are emptied and hidden: for a 30-day month, index 30 onward are
  // hidden and index 29 shows day 30.
  const int days = MonthLength(month);
  CalendarMonth = month;
  for (int i = 0; i < kLineInputs; ++i) {
    QLineEdit& box = *lineInput(i);
    const bool shown = i < days && linePlaced_[static_cast<size_t>(i)];
    box.setText(i < days ? ReadCalendarDay(shell_, month, i + 1) : QString());
    box.setVisible(shown);
    if (dayCellsPlaced_) dayCells_[static_cast<size_t>(i)]->setVisible(shown);
  }
  viewLabels[0]->setText(calendarCaption_ + u' ' + QLocale::system().monthName(month));
}

void OrganizerPanel::CalendarDayEdited(int box) {
  // Edits are ignored outside the calendar and in boxes past the end of the month; box index 0 is
  // stored as day 1.
  if (shell_.OrganizerMode != kCalendarMode || box >= MonthLength(CalendarMonth)) return;
  const QString note = StripSeparators(lineInput(box)->text());
  // A refused or failed write leaves the box as typed, and the next key tries again. Each fault is
  // told once (WriteIni tells a failed write), so no key brings another message: not even Return
  // or Escape closing the last one.
  const SaveOutcome outcome = SaveCalendarDay(shell_, CalendarMonth, box + 1, note);
  // A write rebuilds the overview; Unchanged and WriteFailed bring nothing more here.
  if (outcome == SaveOutcome::Written) BuildOverview();
  if (outcome == SaveOutcome::TooLong || outcome == SaveOutcome::Unstorable) {
    const QString refusal = SaveRefusal(outcome, note).value_or(QString());
    // FirstTime keys the message on the file and the refusal text, so the same refusal is told
    // only once.
    if (shell_.WriteFaultsTold.FirstTime(OrganizerFile(shell_), refusal))
      Ask(shell_, commands_, Notice{.text = refusal, .severity = Severity::Warning});
  }
}

// ---- To-do list

void OrganizerPanel::ShowTodoView() {
  if (!LoadRecordView(QLatin1String(organizer_keys::kTodoSection), 0, 1)) return;
  LoadSection(shell_, kTodoSection, records_);
  FillTodoList();
  ShowTodo(-1);
  area_.ParkFocus();
  ShowOrganizer();
  shell_.OrganizerMode = kTodoMode;
}

void OrganizerPanel::FillTodoList() {
  recordList->Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    // Empty records are skipped, but i still gives each item its index in records_.
    if (entry.isEmpty()) continue;
    // The list shows the to-do's first line, coloured by whether the to-do is still open.
    AddListItem(*recordList, FirstLine(TodoText(entry)), IsOpenTodo(entry) ? kOpenColour : kDoneColour, i);
  }
}

void OrganizerPanel::ShowTodo(int index) {
  const QString entry = records_.At(index);
  if (index < 0) recordList->SetSelectedIndex(-1);
  // The done key is the theme's first button.
  (*viewButtons)[0]->setVisible(ViewButtons.count > 0 && IsOpenTodo(entry));
  ShowRecordText(*textInput(), TodoText(entry));
}

void OrganizerPanel::SaveTodo(bool done) {
  const QString text = StripSeparators(RecordText(*textInput()));
  const std::optional<int> selected = SelectedRecord();
  // Only a selected to-do can be marked done; a new one must be saved first.
  if (text.isEmpty() || (done && !selected)) return;
  // Re-saving a done to-do with the plain save keeps it done.
  const bool wasDone = selected && !IsOpenTodo(records_.At(*selected));
  SaveRecordOf(kTodoSection, TodoEntry(done || wasDone, text), false, &OrganizerPanel::FillTodoList,
               &OrganizerPanel::ShowTodo);
}

// ---- Log book

void OrganizerPanel::ShowLogView() {
  if (!LoadRecordView(QLatin1String(organizer_keys::kLogSection), 0, 1)) return;
  LoadSection(shell_, kLogSection, records_);
  FillLogList();
  ShowLogEntry(-1);
  area_.ParkFocus();
  ShowOrganizer();
  shell_.OrganizerMode = kLogMode;
}

void OrganizerPanel::FillLogList() {
  recordList->Clear();
  // Entries are wrapped to the list's own font and width, so the lines fit the list as shown.
  const QFontMetrics metrics = recordList->fontMetrics();
  const TextWidth measure = [&metrics](QStringView text) {
    // A one-character view is measured as a single character, which avoids building a string.
    return text.size() == 1 ? metrics.horizontalAdvance(text[0]) : metrics.horizontalAdvance(text.toString());
  };
  const int width = recordList->width();
  // The list runs from the last record to the first, while each item's data still holds its index
  // in records_.
  for (int i = records_.Count() - 1; i >= 0; --i) {
    const QString entry = records_.At(i);
    if (entry.isEmpty()) continue;
    // An entry's wrapped lines are joined with carriage returns into one multi-line item.
    AddListItem(*recordList, LogListLines(entry, width, measure).join(u'\r'), kOpenColour, i);
  }
}

void OrganizerPanel::ShowLogEntry(int index) {
  const QString entry = records_.At(index);
  if (index < 0) recordList->SetSelectedIndex(-1);
  viewLabels[1]->setText(LogStampLabel(entry));
  // An empty entry, as for a new log entry, leaves the text box empty.
  ShowRecordText(*textInput(), entry.isEmpty() ? QString() : LogText(entry));
}

void OrganizerPanel::SaveLogEntry() {
  const QString text = RecordText(*textInput());
  if (text.isEmpty()) return;
  const QString label = viewLabels[1]->text();
  // A new entry, whose label is empty, is stamped with the current time; an edited one keeps the
  // stamp read back from its label, so editing does not restamp it.
  const QString entry = label.isEmpty() ? LogRecord(shell_.Now(), text) : StampOfLabel(label) + u'\r' + text;
  // keepUnchanged is true, so saving an unedited entry writes nothing.
  SaveRecordOf(kLogSection, entry, true, &OrganizerPanel::FillLogList, &OrganizerPanel::ShowLogEntry);
}

// ---- Notes

void OrganizerPanel::ShowNotesView() {
  // Notes have one title box, and the text box takes layout index 1.
  if (!LoadRecordView(QLatin1String(organizer_keys::kNotesSection), 1, 2)) return;
  LoadSection(shell_, kNotesSection, records_);
  FillNotesList();
  ShowNote(-1);
  area_.ParkFocus();
  ShowOrganizer();
  shell_.OrganizerMode = kNotesMode;
}

void OrganizerPanel::FillNotesList() {
  recordList->Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    if (!entry.isEmpty()) AddListItem(*recordList, NoteTitle(entry), kOpenColour, i);
  }
}

void OrganizerPanel::ShowNote(int index) {
  const QString entry = records_.At(index);
  if (index < 0) recordList->SetSelectedIndex(-1);
  lineInput(0)->setText(NoteTitle(entry));
  ShowRecordText(*textInput(), NoteText(entry));
}

void OrganizerPanel::SaveNote() {
  const QString text = StripSeparators(RecordText(*textInput()));
  if (text.isEmpty()) return;
  // The title and the text both have separators removed; the note is saved only when its text is
  // non-empty.
  SaveRecordOf(kNotesSection, NoteEntry(StripSeparators(lineInput(0)->text()), text), true,
               &OrganizerPanel::FillNotesList, &OrganizerPanel::ShowNote);
}

}  // namespace orvax
