// The organizer's address, calendar, to-do, log-book and notes views: the widget edge of
// mod_PaddViews.

#include <QEvent>
#include <QLocale>

#include "commands/ProgramArea.h"
#include "commands/mod_Actions.h"
#include "dialogs/frmRequester.h"
#include "panels/organizer/PaddKeys.h"
#include "panels/organizer/PaddText.h"
#include "panels/organizer/mod_PaddViews.h"
#include "panels/organizer/mod_ShowPadd.h"
#include "shell/Shell.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

// To-do items are coloured by state; every other view's lines use the open colour.
const QColor kOpenColour(170, 190, 230);
const QColor kDoneColour(120, 125, 140);

// Mode codes stored in PaddMode; the word guards, ShowTodo's callers and CalendarDayEdited compare
// against them.
const QString kAddressMode = QStringLiteral("ADR");
const QString kCalendarMode = QStringLiteral("CAL");
const QString kLogMode = QStringLiteral("LOG");
const QString kNotesMode = QStringLiteral("NOT");
const QString kTodoMode = QStringLiteral("TOD");

// index is the records_ position stored as item data, which SelectedRecord reads back.
void AddListItem(MultiLineList& list, const QString& text, const QColor& colour, int index) {
  list.SetForeColour(colour);
  list.SetItemData(list.AddItem(text), index);
}

// Styles and shows a control that the theme places; one without its line stays hidden.
void Place(QWidget& control, const std::optional<ElementRecord>& record) {
  // Without its theme line the control is neither styled nor shown.
  if (!record) return;
  StyleControl(control, *record);
  control.show();
}

// Tells of every key released in a watched control.
class KeyReleases : public QObject {
 public:
  // released is called with the watched object on each key release.
  KeyReleases(QObject* parent, std::function<void(QObject*)> released)
      : QObject(parent), released_(std::move(released)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released_(watched);
    // Returns false, so the key still reaches the control; the filter only watches.
    return false;
  }

 private:
  std::function<void(QObject*)> released_;
};

}  // namespace

// Builds the word table for the record views. open words switch views; every other word runs only
// while its own view's mode is current.
std::vector<Panel::Word> PaddPanel::RecordViewWords() {
  // A view's words act only while it is open: a theme button elsewhere must not write one kind's
  // editor into another kind's section.
  const auto in = [this](const QString& mode, std::function<void()> run) {
    // in: the command is ignored unless PaddMode equals the view's mode.
    return [this, mode, run](const Command&) {
      if (shell_.PaddMode == mode) run();
    };
  };
  const auto open = [this](const QString& mode, void (PaddPanel::*show)()) {
    return [this, mode, show](const Command&) { ShowMode(mode, show); };
  };
  const auto cancel = [this](void (PaddPanel::*show)(int)) {
    // cancel: shows the selected record again, or an empty editor when none is selected.
    return [this, show] { (this->*show)(SelectedRecordOrNone()); };
  };
  const auto renew = [this](void (PaddPanel::*show)(int)) {
    return [this, show] {
      // renew: clears the selection first, then shows an empty editor.
      MLpadd->SetSelectedIndex(-1);
      (this->*show)(-1);
    };
  };
  std::vector<Word> words = {
      {"PADDSHOWADDRESS", open(kAddressMode, &PaddPanel::ShowAddressView)},
      {"PADDSHOWCALENDER", open(kCalendarMode, &PaddPanel::ShowCalendarView)},
      {"PADDSHOWTODO", open(kTodoMode, &PaddPanel::ShowTodoView)},
      {"PADDSHOWLOGBOOK", open(kLogMode, &PaddPanel::ShowLogView)},
      {"PADDSHOWNOTES", open(kNotesMode, &PaddPanel::ShowNotesView)},
      {"PADDADDRESSNEW", in(kAddressMode, renew(&PaddPanel::ShowAddress))},
      {"PADDADDRESSCANCEL", in(kAddressMode, cancel(&PaddPanel::ShowAddress))},
      {"PADDADDRESSSAVE", in(kAddressMode, [this] { SaveAddress(); })},
      {"PADDADDRESSDEL", in(kAddressMode,
                            [this] {
                              // Deleting an address needs a non-empty first box; the other kinds
                              // need editor text.
                              DeleteRecordOf(kBookSection, txtPadd(0)->text(), &PaddPanel::FillAddressList,
                                             &PaddPanel::ShowAddress);
                            })},
      {"PADDTODONEW", in(kTodoMode, renew(&PaddPanel::ShowTodo))},
      {"PADDTODOCANCEL", in(kTodoMode, cancel(&PaddPanel::ShowTodo))},
      {"PADDTODOSAVE", in(kTodoMode, [this] { SaveTodo(false); })},
      {"PADDTODODONE", in(kTodoMode, [this] { SaveTodo(true); })},
      {"PADDTODODEL", in(kTodoMode,
                         [this] {
                           DeleteRecordOf(kTodoSection, RecordText(*txtPaddMulti()), &PaddPanel::FillTodoList,
                                          &PaddPanel::ShowTodo);
                         })},
      {"PADDLOGNEW", in(kLogMode, renew(&PaddPanel::ShowLogEntry))},
      {"PADDLOGCANCEL", in(kLogMode, cancel(&PaddPanel::ShowLogEntry))},
      {"PADDLOGSAVE", in(kLogMode, [this] { SaveLogEntry(); })},
      {"PADDLOGDEL", in(kLogMode,
                        [this] {
                          DeleteRecordOf(kLogSection, RecordText(*txtPaddMulti()), &PaddPanel::FillLogList,
                                         &PaddPanel::ShowLogEntry);
                        })},
      {"PADDNOTNEW", in(kNotesMode, renew(&PaddPanel::ShowNote))},
      {"PADDNOTCANCEL", in(kNotesMode, cancel(&PaddPanel::ShowNote))},
      {"PADDNOTSAVE", in(kNotesMode, [this] { SaveNote(); })},
      {"PADDNOTDEL", in(kNotesMode,
                        [this] {
                          DeleteRecordOf(kNotesSection, RecordText(*txtPaddMulti()), &PaddPanel::FillNotesList,
                                         &PaddPanel::ShowNote);
                        })},
  };
  // Twelve month words, each passing command.code to ShowMonth as the month, only while the
  // calendar is open.
  for (const char* month : {"PADDCALJAN", "PADDCALFEB", "PADDCALMAR", "PADDCALAPR", "PADDCALMAY", "PADDCALJUN",
                            "PADDCALJUL", "PADDCALAUG", "PADDCALSEP", "PADDCALOCT", "PADDCALNOV", "PADDCALDEC"}) {
    words.push_back({month, [this](const Command& command) {
                       if (shell_.PaddMode == kCalendarMode) ShowMonth(command.code);
                     }});
  }

  return words;
}

void PaddPanel::WatchCalendarDays(const Inputs& inputs) {
  // One filter object, parented to picPADD, serves every box; the index of the released box is
  // found by comparing it against each txtPadd.
  auto* releases = new KeyReleases(picPADD, [this](QObject* box) {
    for (int i = 0; i < kLineInputs; ++i) {
      if (txtPadd(i) == box) CalendarDayEdited(i);
    }
  });
  for (int i = 0; i < kLineInputs; ++i) {
    QLineEdit* box = inputs.line[static_cast<size_t>(i)];
    box->installEventFilter(releases);
    // A paste with the mouse or a drop changes the note without a key.
    QObject::connect(box, &QLineEdit::textEdited, picPADD, [this, i] { CalendarDayEdited(i); });
  }
}

// Item data of the selected line as a records_ index, or none when nothing is selected.
std::optional<int> PaddPanel::SelectedRecord() const {
  const int line = MLpadd->SelectedIndex();
  if (line < 0) return std::nullopt;
  return MLpadd->ItemData(line);
}

bool PaddPanel::LoadRecordView(const QString& section, int lineInputs, int multiInput) {
  // The layout is read for the larger of the two counts. The multi-line editor takes entry
  // multiInput-1: notes (1, 2) use entry 0 for the title box and entry 1 for the editor, while
  // to-do (0, 1) uses entry 0 for the editor.
  const RecordViewLayout layout = ReadRecordViewLayout(shell_, section, std::max(lineInputs, multiInput));
  if (!LoadSubview(section, layout.subview)) return false;
  // Records which boxes the theme placed; ShowMonth shows only those.
  linePlaced_.fill(false);
  for (int i = 0; i < lineInputs; ++i) {
    QLineEdit& box = *txtPadd(i);
    const std::optional<ElementRecord>& record = layout.inputs[static_cast<size_t>(i)];
    // Cleared before placing, so a box the theme leaves hidden also holds no old text.
    box.clear();
    Place(box, record);
    linePlaced_[static_cast<size_t>(i)] = record.has_value();
  }
  if (multiInput > 0) {
    txtPaddMulti()->clear();
    Place(*txtPaddMulti(), layout.inputs[static_cast<size_t>(multiInput - 1)]);
  }
  if (section == QLatin1String(padd_keys::kLogSection)) Place(*lblPadd[1], layout.stamp);
  return true;
}

void PaddPanel::SaveRecordOf(const QString& section, const QString& entry, bool keepUnchanged,
                             void (PaddPanel::*fill)(), void (PaddPanel::*show)(int)) {
  // keepUnchanged is passed through to SaveRecord. On Unchanged nothing is refilled, so the
  // selection and the editor stay as they are.
  const SaveOutcome outcome = SaveRecord(shell_, section, records_, SelectedRecord(), entry, keepUnchanged);
  if (const std::optional<QString> refusal = SaveRefusal(outcome, entry)) {
    ShowRequester(shell_, commands_, *refusal, 10);
    return;
  }
  if (outcome == SaveOutcome::Unchanged) return;
  (this->*fill)();
  (this->*show)(-1);
  // The overview shows the counts and open items, so it is redrawn after each change.
  BuildOverview();
}

void PaddPanel::DeleteRecordOf(const QString& section, const QString& required, void (PaddPanel::*fill)(),
                               void (PaddPanel::*show)(int)) {
  const std::optional<int> selected = SelectedRecord();
  // Needs both the required text and a selected record.
  if (required.isEmpty() || !selected) return;
  if (ShowRequester(shell_, commands_, QStringLiteral("1\r\nDelete current item?"), 1) != 1) return;
  // A failed delete leaves the list and the editor untouched.
  if (!DeleteRecord(shell_, section, records_, *selected)) return;
  (this->*fill)();
  (this->*show)(-1);
  BuildOverview();
}

// ---- Address book

void PaddPanel::ShowAddressView() {
  // Sixteen line boxes, with the multi-line editor taken from entry kAddressInputs-1 of the
  // layout.
  if (!LoadRecordView(QLatin1String(padd_keys::kAddressSection), 16, kAddressInputs)) return;
  LoadSection(shell_, kBookSection, records_);
  FillAddressList();
  ShowAddress(-1);
  area_.ParkFocus();
  ShowPadd();
  shell_.PaddMode = kAddressMode;
}

void PaddPanel::FillAddressList() {
  MLpadd->Clear();
  for (int i = 0; i < records_.Count(); ++i) AddListItem(*MLpadd, AddressListItem(records_.At(i)), kOpenColour, i);
}

void PaddPanel::ShowAddress(int index) {
  // Fields 0 to 15 fill the line boxes and field 16 the multi-line editor.
  const AddressInputs inputs = AddressInputsOf(records_.At(index));
  if (index < 0) MLpadd->SetSelectedIndex(-1);
  for (int i = 0; i < 16; ++i) txtPadd(i)->setText(inputs[static_cast<size_t>(i)]);
  ShowRecordText(*txtPaddMulti(), inputs[16]);
}

void PaddPanel::SaveAddress() {
  AddressInputs inputs;
  // Every field passes StripSeparators before the record is built.
  for (int i = 0; i < 16; ++i) inputs[static_cast<size_t>(i)] = StripSeparators(txtPadd(i)->text());
  inputs[16] = StripSeparators(RecordText(*txtPaddMulti()));
  // An empty first field saves nothing, the same requirement the delete word has.
  if (inputs[0].isEmpty()) return;
  SaveRecordOf(kBookSection, BookEntry(AddressRecord(inputs)), false, &PaddPanel::FillAddressList,
               &PaddPanel::ShowAddress);
}

// ---- Calendar

void PaddPanel::ShowCalendarView() {
  if (!LoadRecordView(QLatin1String(padd_keys::kCalendarSection), kLineInputs, 0)) return;
  // The bare caption is kept, so ShowMonth sets caption plus month name each time instead of
  // adding to the previous month's name.
  calendarCaption_ = lblPadd[0]->text();
  PlaceDayCells();
  ShowMonth(shell_.Now().date().month());
  ShowPadd();
  shell_.PaddMode = kCalendarMode;
}

// Each cell lies under its box, which covers all of it but the number and the outline.
void PaddPanel::PlaceDayCells() {
  const std::optional<ElementRecord> cell =
      ThemeElement(shell_, QLatin1String(padd_keys::kCalendarSection), QLatin1String(padd_keys::kCalendarDayCell));
  // Without the cell element no cells are made, and ShowMonth leaves dayCells_ alone.
  dayCellsPlaced_ = cell.has_value();
  if (!cell) return;
  const QString look = QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; padding-left: 2px; }")
                           .arg(ParseColour(cell->Field(3)).name(), ParseColour(cell->Field(4)).name(),
                                ParseColour(cell->Field(5)).name());
  for (int i = 0; i < kLineInputs; ++i) {
    QLabel*& day = dayCells_[static_cast<size_t>(i)];
    // Created once with the day number i+1 and reused each time the calendar opens.
    if (day == nullptr) day = new QLabel(QString::number(i + 1), picPADD);
    StyleControl(*day, *cell);
    day->setStyleSheet(look);
    day->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The cell rectangle is offset by its box's position, and lower() puts the cell beneath the
    // box.
    day->setGeometry(cell->Rect().translated(txtPadd(i)->pos()));
    day->lower();
  }
}

void PaddPanel::ShowMonth(int month) {
  // For a 30-day month the 31st box (index 30) is emptied and hidden along with its cell.
  const int days = MonthLength(month);
  CalendarMonth = month;
  for (int i = 0; i < kLineInputs; ++i) {
    QLineEdit& box = *txtPadd(i);
    const bool shown = i < days && linePlaced_[static_cast<size_t>(i)];
    // Days within the month get their note even when their box is not placed.
    box.setText(i < days ? ReadCalendarDay(shell_, month, i + 1) : QString());
    box.setVisible(shown);
    if (dayCellsPlaced_) dayCells_[static_cast<size_t>(i)]->setVisible(shown);
  }
  // The month name follows the system locale.
  lblPadd[0]->setText(calendarCaption_ + u' ' + QLocale::system().monthName(month));
}

void PaddPanel::CalendarDayEdited(int box) {
  // Ignored outside calendar mode and for boxes past the month's end, such as index 30 in a 30-day
  // month.
  if (shell_.PaddMode != kCalendarMode || box >= MonthLength(CalendarMonth)) return;
  const QString note = StripSeparators(txtPadd(box)->text());
  // A refused or failed write leaves the box as typed, and the next key tries again. Each fault is
  // told once (WriteIni tells a failed write), so no key brings another message: not even Return
  // or Escape closing the last one.
  const SaveOutcome outcome = SaveCalendarDay(shell_, CalendarMonth, box + 1, note);
  // The overview's calendar section lists the next ten days, so a written note redraws it.
  if (outcome == SaveOutcome::Written) BuildOverview();
  if (outcome == SaveOutcome::TooLong || outcome == SaveOutcome::Unstorable) {
    const QString refusal = SaveRefusal(outcome, note).value_or(QString());
    // FirstTime is keyed on the file and the message, so a repeated fault stays silent.
    if (shell_.WriteFaultsTold.FirstTime(PaddFile(shell_), refusal)) ShowRequester(shell_, commands_, refusal, 10);
  }
}

// ---- To-do list

void PaddPanel::ShowTodoView() {
  // No line boxes; the editor comes from the first layout entry.
  if (!LoadRecordView(QLatin1String(padd_keys::kTodoSection), 0, 1)) return;
  LoadSection(shell_, kTodoSection, records_);
  FillTodoList();
  ShowTodo(-1);
  area_.ParkFocus();
  ShowPadd();
  shell_.PaddMode = kTodoMode;
}

void PaddPanel::FillTodoList() {
  MLpadd->Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    // Empty records are skipped, but i still indexes records_, so item data stays correct.
    if (entry.isEmpty()) continue;
    AddListItem(*MLpadd, FirstLine(TodoText(entry)), IsOpenTodo(entry) ? kOpenColour : kDoneColour, i);
  }
}

void PaddPanel::ShowTodo(int index) {
  const QString entry = records_.At(index);
  if (index < 0) MLpadd->SetSelectedIndex(-1);
  // The done key is the theme's first button.
  (*paddBut)[0]->setVisible(PaddButtons.count > 0 && IsOpenTodo(entry));
  ShowRecordText(*txtPaddMulti(), TodoText(entry));
}

void PaddPanel::SaveTodo(bool done) {
  const QString text = StripSeparators(RecordText(*txtPaddMulti()));
  const std::optional<int> selected = SelectedRecord();
  // Marking done needs a selected item; a plain save with nothing selected adds a new item.
  if (text.isEmpty() || (done && !selected)) return;
  // wasDone carries done state over, so resaving a done item keeps it done.
  const bool wasDone = selected && !IsOpenTodo(records_.At(*selected));
  SaveRecordOf(kTodoSection, TodoEntry(done || wasDone, text), false, &PaddPanel::FillTodoList, &PaddPanel::ShowTodo);
}

// ---- Log book

void PaddPanel::ShowLogView() {
  if (!LoadRecordView(QLatin1String(padd_keys::kLogSection), 0, 1)) return;
  LoadSection(shell_, kLogSection, records_);
  FillLogList();
  ShowLogEntry(-1);
  area_.ParkFocus();
  ShowPadd();
  shell_.PaddMode = kLogMode;
}

void PaddPanel::FillLogList() {
  MLpadd->Clear();
  // A single character is measured through the QChar overload, without building a QString.
  const QFontMetrics metrics = MLpadd->fontMetrics();
  const TextWidth measure = [&metrics](QStringView text) {
    return text.size() == 1 ? metrics.horizontalAdvance(text[0]) : metrics.horizontalAdvance(text.toString());
  };
  const int width = MLpadd->width();
  // Runs from the last record down, so the list shows records in reverse stored order.
  for (int i = records_.Count() - 1; i >= 0; --i) {
    const QString entry = records_.At(i);
    if (entry.isEmpty()) continue;
    // LogListLines wraps the entry to the list's width, and the lines joined by carriage returns
    // form one list item.
    AddListItem(*MLpadd, LogListLines(entry, width, measure).join(u'\r'), kOpenColour, i);
  }
}

void PaddPanel::ShowLogEntry(int index) {
  const QString entry = records_.At(index);
  if (index < 0) MLpadd->SetSelectedIndex(-1);
  lblPadd[1]->setText(LogStampLabel(entry));
  ShowRecordText(*txtPaddMulti(), entry.isEmpty() ? QString() : LogText(entry));
}

void PaddPanel::SaveLogEntry() {
  const QString text = RecordText(*txtPaddMulti());
  if (text.isEmpty()) return;
  const QString label = lblPadd[1]->text();
  // An empty stamp label gives a new stamp from Now. Otherwise the stamp parsed back from the
  // label is joined to the text by a carriage return.
  const QString entry = label.isEmpty() ? LogRecord(shell_.Now(), text) : StampOfLabel(label) + u'\r' + text;
  // keepUnchanged is true here, unlike addresses and to-do items.
  SaveRecordOf(kLogSection, entry, true, &PaddPanel::FillLogList, &PaddPanel::ShowLogEntry);
}

// ---- Notes

void PaddPanel::ShowNotesView() {
  // One title box from layout entry 0 and the editor from entry 1.
  if (!LoadRecordView(QLatin1String(padd_keys::kNotesSection), 1, 2)) return;
  LoadSection(shell_, kNotesSection, records_);
  FillNotesList();
  ShowNote(-1);
  area_.ParkFocus();
  ShowPadd();
  shell_.PaddMode = kNotesMode;
}

void PaddPanel::FillNotesList() {
  MLpadd->Clear();
  for (int i = 0; i < records_.Count(); ++i) {
    const QString entry = records_.At(i);
    if (!entry.isEmpty()) AddListItem(*MLpadd, NoteTitle(entry), kOpenColour, i);
  }
}

void PaddPanel::ShowNote(int index) {
  const QString entry = records_.At(index);
  if (index < 0) MLpadd->SetSelectedIndex(-1);
  txtPadd(0)->setText(NoteTitle(entry));
  ShowRecordText(*txtPaddMulti(), NoteText(entry));
}

void PaddPanel::SaveNote() {
  const QString text = StripSeparators(RecordText(*txtPaddMulti()));
  // A note needs body text; the title may be empty.
  if (text.isEmpty()) return;
  SaveRecordOf(kNotesSection, NoteEntry(StripSeparators(txtPadd(0)->text()), text), true, &PaddPanel::FillNotesList,
               &PaddPanel::ShowNote);
}

}  // namespace orvax
