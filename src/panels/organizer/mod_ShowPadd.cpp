/*
 * Drives the organizer panel's main screen and its agenda sub-view. The constructor builds every
 * sub-view control once inside picPADD and wires clicks to the two ButtonTables. ShowPaddPanel
 * lays out the main screen from the theme's PADD section and fills the overview through
 * BuildOverview. ShowAgendaView reuses the same controls for the agenda: loaded entries sit in
 * records_ and the editor's times in beginTime_ and endTime_. A written save, and every delete,
 * rebuilds the week list, then the sub-view list, then the overview. AgendaTick scans week_ for
 * due alarms and restarts the agenda timer, either at once or through tmrWait.
 */
#include "panels/organizer/mod_ShowPadd.h"

#include <QButtonGroup>

#include "commands/mod_Actions.h"
#include "commands/mod_ProgramArea.h"
#include "core/DigitCode.h"
#include "core/Shell.h"
#include "core/frmMain.h"
#include "core/mod_Ini.h"
#include "dialogs/frmRequester.h"
#include "platform/TextLimit.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

// Serves both as the theme section of the main screen and as the value CurrentPanel holds while
// that screen shows; AgendaTick compares CurrentPanel against it.
const QString kPadd = QStringLiteral("PADD");
const QString kAgendaView = QStringLiteral("PADDAGENDA");

// Overview colours: section headings here, agenda day lines next, then entry lines.
const QColor kHeadingColour(247, 152, 48);
const QColor kDayColour(190, 150, 225);
const QColor kEntryColour(170, 190, 230);

// The overview's section headings and the words that open their sub-views.
struct Heading {
  // Matched as a prefix of the overview's heading line, so it must spell exactly the word that
  // BuildOverview passed to HeadingLine for that section.
  const char* word;
  // Run through RunCommand when the heading, or any entry line under it, is clicked.
  const char* command;
};
// The CALENDER spelling is shared by the heading written in BuildOverview and by the command word;
// changing only one side stops OverviewClick from finding the section.
constexpr Heading kHeadings[] = {{"AGENDA", "PADDSHOWAGENDA"},   {"CALENDER", "PADDSHOWCALENDER"},
                                 {"TODO", "PADDSHOWTODO"},       {"ADDRESSES", "PADDSHOWADDRESS"},
                                 {"LOG-BOOK", "PADDSHOWLOGBOOK"}, {"NOTES", "PADDSHOWNOTES"}};

QString HeadingLine(const char* word, int count) {
  return QStringLiteral("%1  (%2)").arg(QLatin1String(word)).arg(count);
}

// Uses the section's ID key as its record count. A missing key gives 0. A negative value is
// clamped to 0, and non-numeric text also ends at 0 because toInt returns 0 on failure.
int StoredCount(Shell& shell, const QString& section) {
  if (!ReadIni(shell, section, QStringLiteral("ID"), PaddFile(shell))) return 0;
  return std::max(0, shell.IniValue.toInt());
}

// The colour is set before the item is added. data defaults to -1 for lines that stand for no
// record.
void AddLine(MultiLineList& list, const QString& text, const QColor& colour, int data = -1) {
  list.SetForeColour(colour);
  list.SetItemData(list.AddItem(text), data);
}

// counted decides whether a line adds to its heading's number; agenda day lines are shown but not
// counted.
struct OverviewLine {
  QString text;
  QColor colour;
  bool counted;
};

// A heading with the count of its counted lines, then the lines.
void AddSection(MultiLineList& list, const char* word, const std::vector<OverviewLine>& lines) {
  // Example: two day lines holding three entries give five lines under a heading that reads
  // "AGENDA  (3)".
  const auto count = std::ranges::count_if(lines, [](const OverviewLine& line) { return line.counted; });
  AddLine(list, HeadingLine(word, static_cast<int>(count)), kHeadingColour);
  for (const OverviewLine& line : lines) AddLine(list, line.text, line.colour);
}

// The style's indicators vanish on the themes' dark backgrounds: draw them in the text colour.
void ShowIndicator(QAbstractButton& button, const QColor& colour) {
  // Radio buttons get a round indicator (radius 5 on a 9px box) and check boxes a nearly square
  // one (radius 1).
  const bool round = qobject_cast<QRadioButton*>(&button) != nullptr;
  // %1 fills both the border and the checked background, so a checked indicator is solid text
  // colour; a disabled one gets a much darker border.
  button.setStyleSheet(QStringLiteral("::indicator { width: 9px; height: 9px; border: 1px solid %1; border-radius: %2px; }"
                                      "::indicator:checked { background: %1; }"
                                      "::indicator:disabled { border-color: %3; }")
                           .arg(colour.name())
                           .arg(round ? 5 : 1)
                           .arg(colour.darker(250).name()));
}

// Element lines that carry a caption in Field5.
void Dress(QWidget& control, const std::optional<ElementRecord>& record) {
  // A control whose element is missing from the theme is left untouched, so it stays hidden after
  // HideSubviewControls.
  if (!record) return;
  StyleControl(control, *record);
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(record->Field(5));
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(record->Field(5));
    // Field3 is the text colour that StyleControl uses, so the indicator matches the caption.
    ShowIndicator(*button, ParseColour(record->Field(3)));
  }
  control.show();
}

}  // namespace

// Each control is created once, parented to the sub-view area (mode buttons to picMode), so it is
// deleted along with that area. Views only move, show and hide these controls.
PaddPanel::PaddPanel(Shell& shell, frmMain& form) : shell_(shell), form_(form) {
  QWidget* area = form.picPADD;
  picMode = new PictureBox(area);
  for (auto& button : paddBut) button = new PictureBox(area);
  for (auto& button : modeBut) button = new PictureBox(picMode);
  for (auto& label : lblPadd) label = new QLabel(area);
  for (auto& box : chkPadd) box = new QCheckBox(area);
  for (auto& option : optMode) option = new QRadioButton(area);
  for (auto& option : optPriority) option = new QRadioButton(area);
  for (auto& input : txtPadd) input = new QLineEdit(area);
  txtPaddMulti = new QTextEdit(area);
  MLpadd = new MultiLineList(area);
  // Each group of options is exclusive on its own.
  for (QRadioButton* option : optMode) option->setAutoExclusive(false);
  for (QRadioButton* option : optPriority) option->setAutoExclusive(false);
  // Button ids equal the array indices. optMode[0] is the dated kind and optMode[1] the weekly
  // kind, which is how ReadEditor and ShowAgendaTimes read them.
  auto* kinds = new QButtonGroup(area);
  for (int i = 0; i < 2; ++i) kinds->addButton(optMode[static_cast<size_t>(i)], i);
  auto* priorities = new QButtonGroup(area);
  // Eight priorities, ids 0 to 7, matching the clamp in ShowAgendaEntry.
  for (int i = 0; i < 8; ++i) priorities->addButton(optPriority[static_cast<size_t>(i)], i);

  for (size_t i = 0; i < paddBut.size(); ++i) {
    // Each lambda captures its own index, so clicking paddBut[3] reports button 3 of PaddButtons;
    // form is the context object, so the connection ends when form goes away.
    QObject::connect(paddBut[i], &PictureBox::clicked, &form,
                     [this, i] { ClickButton(shell_, form_, PaddButtons, static_cast<int>(i)); });
  }
  for (size_t i = 0; i < modeBut.size(); ++i) {
    QObject::connect(modeBut[i], &PictureBox::clicked, &form,
                     [this, i] { ClickButton(shell_, form_, ModeButtons, static_cast<int>(i)); });
  }
  // Switching kind first enables the matching controls, then redraws the date labels, which show
  // -- for a weekly entry.
  QObject::connect(kinds, &QButtonGroup::idClicked, &form, [this] {
    EnableAgendaKind();
    ShowAgendaTimes();
  });
  QObject::connect(MLpadd, &MultiLineList::itemClicked, &form, [this] { SubviewListClick(); });
  // tmrWait fires only once, and its only job is to restart tmrAgenda; AgendaTick uses it to hold
  // scanning back until the next minute after alarms.
  tmrWait.setSingleShot(true);
  QObject::connect(&tmrWait, &QTimer::timeout, &form, [this] { form_.tmrAgenda.start(); });
  // Everything starts hidden until some view's theme elements show it.
  HideSubviewControls();
}

// Mode buttons hover within picMode and sub-view buttons within the sub-view area.
std::vector<HoverFamily> PaddPanel::HoverFamilies() const {
  return {{&PaddButtons, {paddBut.begin(), paddBut.end()}, form_.picPADD, true},
          {&ModeButtons, {modeBut.begin(), modeBut.end()}, picMode, true}};
}

void PaddPanel::Run(const Command& command) {
  // ShowPaddMode opens only the AGE target here; any other target or op does nothing.
  switch (command.op) {
    case Op::ShowPanel:
      ShowPaddPanel();
      break;
    case Op::ShowPaddMode:
      if (QLatin1String(command.target) == QLatin1String("AGE")) ShowAgendaView();
      break;
    case Op::Forward:
      RunAgendaWord(command);
      break;
    default:
      break;
  }
}

void PaddPanel::HideSubviewControls() {
  // Only direct children of picPADD are hidden. The mode buttons sit inside picMode and vanish
  // when picMode is hidden.
  for (QWidget* control : form_.picPADD->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
}

void PaddPanel::ShowPaddPanel() {
  const std::optional<QString> background = ThemeValue(shell_, kPadd, QStringLiteral("background"));
  // Without a background the panel is left before any layout happens, and CurrentPanel keeps its
  // old value.
  if (!background) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in INI-file"));
    return;
  }
  form_.picProg->LoadPicture(ThemePicture(shell_, *background));
  // Clearing PaddMode makes the mode-guarded words and list clicks do nothing until a sub-view
  // opens again.
  shell_.PaddMode.clear();
  HideSubviewControls();
  LoadButtons(shell_, kPadd, 20, shell_.PanelButtons, [this](int i, const ElementRecord& record) {
    // Indices of 20 and above are skipped, so only progBut slots 0 to 19 are ever touched.
    if (i >= 20) return;
    PictureBox* button = form_.progBut[static_cast<size_t>(i)];
    button->setGeometry(record.Rect());
    button->LoadPicture(ThemePicture(shell_, record.Field(1)));
    button->show();
  });
  Dress(*form_.txtLabel[0], ThemeElement(shell_, kPadd, QStringLiteral("label1")));
  // bigview places the frame. The list inside fills it from the origin with the element's width
  // and height, and Field4 gives its background.
  if (std::optional<ElementRecord> bigview = ThemeElement(shell_, kPadd, QStringLiteral("bigview"))) {
    form_.picHiLi->setGeometry(bigview->Rect());
    StyleControl(*form_.lstHiLi, *bigview);
    form_.lstHiLi->setGeometry(0, 0, bigview->Width, bigview->Height);
    form_.lstHiLi->SetBackColour(ParseColour(bigview->Field(4)));
    form_.lstHiLi->show();
    form_.picHiLi->show();
  }
  if (std::optional<ElementRecord> inlay = ThemeElement(shell_, kPadd, QStringLiteral("inlay"))) {
    form_.picPADD->setGeometry(inlay->Rect());
  }
  // Set before BuildOverview; AgendaTick rebuilds the overview at midnight only while CurrentPanel
  // has this value.
  shell_.CurrentPanel = kPadd;
  BuildOverview();
  SlideIn(shell_, form_);
}

// Clears the list and refills it in a fixed order: agenda, calendar, to-do, then count-only
// headings for addresses, log-book and notes.
void PaddPanel::BuildOverview() {
  MultiLineList& list = *form_.lstHiLi;
  const QDateTime now = shell_.Now();
  list.Clear();

  std::vector<OverviewLine> agenda;
  for (const auto& line : week_.withHeadings) {
    // Week lines that hold the field separator are agenda records. Other non-empty lines are day
    // headings, and empty lines are dropped.
    if (line.text.contains(kFieldSeparator)) {
      agenda.push_back({AgendaEntryLine(ParseAgendaRecord(line.text, now)), kEntryColour, true});
    } else if (!line.text.isEmpty()) {
      agenda.push_back({QStringLiteral("  ") + line.text, kDayColour, false});
    }
  }
  AddSection(list, "AGENDA", agenda);

  std::vector<OverviewLine> calendar;
  // Covers ten days starting today. The yyyyMM.dd label puts year and month before the day, and
  // days without a note are left out and not counted.
  for (int k = 0; k < 10; ++k) {
    const QDate day = now.date().addDays(k);
    // Notes are looked up by month and day alone, so the same note shows for that day in every
    // year.
    const QString note = ReadCalendarDay(shell_, day.month(), day.day());
    if (!note.isEmpty()) {
      calendar.push_back({QStringLiteral("  %1 %2").arg(day.toString(QStringLiteral("yyyyMM.dd")), note), kEntryColour, true});
    }
  }
  AddSection(list, "CALENDER", calendar);

  // Open to-do items in the order they are stored.
  std::vector<OverviewLine> open;
  // Items are numbered 1 to the stored ID; numbers that fail to read are skipped.
  const int items = StoredCount(shell_, QStringLiteral("TODO"));
  for (int i = 1; i <= items; ++i) {
    if (!ReadIni(shell_, QStringLiteral("TODO"), QString::number(i), PaddFile(shell_))) continue;
    const QString item = DecodeDigits(shell_.IniValue);
    // A decoded item that starts with 0 is open. Its text begins after the first two characters,
    // and only the part before the first carriage return is shown.
    if (item.startsWith(u'0')) open.push_back({QStringLiteral("  ") + item.mid(2).section(u'\r', 0, 0), kEntryColour, true});
  }
  AddSection(list, "TODO", open);

  // These three sections show only their stored counts, with no lines under them.
  AddLine(list, HeadingLine("ADDRESSES", StoredCount(shell_, QStringLiteral("BOOK"))), kHeadingColour);
  AddLine(list, HeadingLine("LOG-BOOK", StoredCount(shell_, QStringLiteral("LOG"))), kHeadingColour);
  AddLine(list, HeadingLine("NOTES", StoredCount(shell_, QStringLiteral("NOTES"))), kHeadingColour);
}

void PaddPanel::OverviewClick() {
  MultiLineList& list = *form_.lstHiLi;
  int line = list.SelectedIndex();
  if (line < 0) return;
  while (line >= 0 && list.ItemText(line).startsWith(u' ')) --line;
  // The selection is cleared and focus parked on cmdfake before the command runs, so no highlight
  // is left behind.
  list.SetSelectedIndex(-1);
  form_.cmdfake->setFocus();
  // Reached only when no heading lies above the clicked line.
  if (line < 0) return;
  const QString heading = list.ItemText(line);
  // Prefix match, so "AGENDA  (3)" finds the AGENDA entry.
  for (const Heading& h : kHeadings) {
    if (heading.startsWith(QLatin1String(h.word))) {
      RunCommand(shell_, form_, QLatin1String(h.command));
      return;
    }
  }
}

// ---- The agenda view

bool PaddPanel::LoadSubview(const QString& section) {
  // Needs the section's own background; without one it gives up the same way ShowPaddPanel does
  // and returns false.
  const std::optional<QString> background = ThemeValue(shell_, section, QStringLiteral("background"));
  if (!background) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in INI-file"));
    return false;
  }
  form_.picPADD->LoadPicture(ThemePicture(shell_, *background));
  Dress(*lblPadd[0], ThemeElement(shell_, section, QStringLiteral("title")));
  // Up to 14 sub-view buttons, the size of paddBut and PaddButtons.
  LoadButtons(shell_, section, 14, PaddButtons, [this](int i, const ElementRecord& record) {
    PictureBox* button = paddBut[static_cast<size_t>(i)];
    button->setGeometry(record.Rect());
    button->LoadPicture(ThemePicture(shell_, record.Field(1)));
    button->show();
  });
  // The overview element places the sub-view list; Field4 gives its background colour.
  if (std::optional<ElementRecord> list = ThemeElement(shell_, section, QStringLiteral("overview"))) {
    StyleControl(*MLpadd, *list);
    MLpadd->SetBackColour(ParseColour(list->Field(4)));
    MLpadd->show();
  }
  return true;
}

void PaddPanel::ShowAgendaView() {
  // Labels 1 to 7 and priorities 1 to 7 come from the theme, but optPriority[0] is never placed,
  // even though ShowAgendaEntry can still check it.
  if (!LoadSubview(kAgendaView)) return;
  for (int i = 1; i <= 7; ++i) {
    Dress(*lblPadd[static_cast<size_t>(i)], ThemeElement(shell_, kAgendaView, QStringLiteral("label%1").arg(i)));
    Dress(*optPriority[static_cast<size_t>(i)],
          ThemeElement(shell_, kAgendaView, QStringLiteral("priority%1").arg(i)));
  }
  for (int i = 0; i < 7; ++i) {
    // day0 to day6 map to chkPadd indices, which are the same indices as the editor's weekdays
    // array.
    Dress(*chkPadd[static_cast<size_t>(i)], ThemeElement(shell_, kAgendaView, QStringLiteral("day%1").arg(i)));
  }
  for (int i = 0; i < 2; ++i) {
    Dress(*optMode[static_cast<size_t>(i)], ThemeElement(shell_, kAgendaView, QStringLiteral("mode%1").arg(i)));
  }
  if (std::optional<ElementRecord> back = ThemeElement(shell_, kAgendaView, QStringLiteral("modeback"))) {
    picMode->setGeometry(back->Rect());
    picMode->LoadPicture(ThemePicture(shell_, back->Field(1)));
    picMode->show();
  }
  // Six mode buttons placed inside picMode.
  LoadButtons(shell_, kAgendaView, QStringLiteral("modebut"), 6, ModeButtons, [this](int i, const ElementRecord& r) {
    PictureBox* button = modeBut[static_cast<size_t>(i)];
    button->setGeometry(r.Rect());
    button->LoadPicture(ThemePicture(shell_, r.Field(1)));
    button->show();
  });
  Dress(*txtPadd[0], ThemeElement(shell_, kAgendaView, QStringLiteral("input1")));
  txtPadd[0]->clear();
  Dress(*txtPaddMulti, ThemeElement(shell_, kAgendaView, QStringLiteral("input2")));
  // Caps the agenda text at kMaxAgendaText.
  SetMaxLength(*txtPaddMulti, kMaxAgendaText);
  // Each opening starts in present mode before the list is filled.
  agendaPresent_ = true;
  FillAgendaList();
  // -1 opens an empty editor with nothing selected.
  ShowAgendaEntry(-1);
  form_.cmdfake->setFocus();
  ShowPadd(form_);
  // PaddMode is set last, so list clicks act only once the view is complete.
  shell_.PaddMode = QStringLiteral("AGE");
}

void PaddPanel::FillAgendaList() {
  MLpadd->Clear();
  // The orvax:: prefix calls the free function rather than this member. Each line's number becomes
  // item data, which SelectedAgendaEntry and list clicks read back as a records_ index.
  for (const AgendaLine& line : orvax::FillAgendaList(shell_, week_, agendaPresent_, records_)) {
    AddLine(*MLpadd, line.text, line.heading ? kDayColour : kEntryColour, line.number);
  }
}

std::optional<QString> PaddPanel::SelectedAgendaEntry() const {
  const int line = MLpadd->SelectedIndex();
  if (line < 0) return std::nullopt;
  return records_.At(MLpadd->ItemData(line));
}

void PaddPanel::ShowAgendaEntry(int index) {
  // A negative index gives an empty entry; EditorFor then builds the editor from that entry and
  // the current time.
  const QString entry = index < 0 ? QString() : records_.At(index);
  // An empty editor has no line to save over.
  if (entry.isEmpty()) MLpadd->SetSelectedIndex(-1);
  const AgendaEditor editor = EditorFor(entry, shell_.Now());
  beginTime_ = editor.begin;
  endTime_ = editor.end;
  txtPaddMulti->setPlainText(editor.text);
  // The priority is clamped to 0–7, the range of optPriority; a stored 9, for example, checks
  // priority 7.
  optPriority[static_cast<size_t>(std::clamp(editor.priority, 0, 7))]->setChecked(true);
  optMode[editor.weekly ? 1 : 0]->setChecked(true);
  // A dated entry leaves every day box unchecked.
  for (size_t d = 0; d < chkPadd.size(); ++d) chkPadd[d]->setChecked(editor.weekly && editor.weekdays[d]);
  // Both calls read optMode, which is set just above, so they must come after it.
  ShowAgendaTimes();
  EnableAgendaKind();
}

void PaddPanel::ShowAgendaTimes() {
  lblPadd[1]->setText(beginTime_.toString(QStringLiteral("HH")));
  lblPadd[2]->setText(beginTime_.toString(QStringLiteral("mm")));
  lblPadd[3]->setText(endTime_.toString(QStringLiteral("HH")));
  lblPadd[4]->setText(endTime_.toString(QStringLiteral("mm")));
  // A weekly entry has no date, so day, month and year show --.
  const bool dated = optMode[0]->isChecked();
  lblPadd[5]->setText(dated ? beginTime_.toString(QStringLiteral("dd")) : QStringLiteral("--"));
  lblPadd[6]->setText(dated ? MonthLabel(beginTime_) : QStringLiteral("--"));
  lblPadd[7]->setText(dated ? beginTime_.toString(QStringLiteral("yyyy")) : QStringLiteral("--"));
}

void PaddPanel::EnableAgendaKind() {
  const bool dated = optMode[0]->isChecked();
  // Day boxes apply only to weekly entries, and the mode buttons only to dated ones.
  for (QCheckBox* day : chkPadd) day->setEnabled(!dated);
  for (PictureBox* button : modeBut) button->setEnabled(dated);
}

AgendaEditor PaddPanel::ReadEditor() const {
  AgendaEditor editor;
  editor.begin = beginTime_;
  editor.end = endTime_;
  editor.text = txtPaddMulti->toPlainText();
  editor.weekly = optMode[1]->isChecked();
  // Stays 0 if no button is checked; otherwise the last checked index wins.
  editor.priority = 0;
  for (int p = 0; p < 8; ++p) {
    if (optPriority[static_cast<size_t>(p)]->isChecked()) editor.priority = p;
  }
  // Day flags are forced off for dated entries, the same rule ShowAgendaEntry uses.
  for (size_t d = 0; d < chkPadd.size(); ++d) editor.weekdays[d] = editor.weekly && chkPadd[d]->isChecked();
  return editor;
}

void PaddPanel::SaveAgendaEntry() {
  const QString record = BuildAgendaRecord(ReadEditor());
  // SelectedAgendaEntry supplies the record to replace, or none to add a new one.
  const SaveOutcome outcome = orvax::SaveAgendaEntry(shell_, records_, SelectedAgendaEntry(), record);
  // A refusal shows a requester and returns, leaving the editor as typed.
  if (const std::optional<QString> refusal = SaveRefusal(outcome)) {
    ShowRequester(shell_, form_, *refusal, 10);
    return;
  }
  // Only a written save rebuilds the week and the list; other accepted outcomes still clear the
  // editor and redraw the overview.
  if (outcome == SaveOutcome::Written) {
    RebuildWeek();
    FillAgendaList();
  }
  ShowAgendaEntry(-1);
  BuildOverview();
}

void PaddPanel::DeleteAgendaEntry() {
  const std::optional<QString> old = SelectedAgendaEntry();
  if (!old || old->isEmpty()) return;
  // Nothing is deleted unless the requester answers 1.
  if (ShowRequester(shell_, form_, QStringLiteral("1\r\nDelete current item?"), 1) != 1) return;
  orvax::DeleteAgendaEntry(shell_, records_, *old);
  RebuildWeek();
  FillAgendaList();
  ShowAgendaEntry(-1);
  BuildOverview();
}

void PaddPanel::RunAgendaWord(const Command& command) {
  const QLatin1String word(command.word);
  if (word == QLatin1String("PADDAGENDANEW")) {
    MLpadd->SetSelectedIndex(-1);
    ShowAgendaEntry(-1);
  } else if (word == QLatin1String("PADDAGENDACANCEL")) {
    // Reloads the selected entry, dropping any edits, or clears the editor when nothing is
    // selected.
    const int line = MLpadd->SelectedIndex();
    ShowAgendaEntry(line < 0 ? -1 : MLpadd->ItemData(line));
  } else if (word == QLatin1String("PADDAGENDASAVE")) {
    SaveAgendaEntry();
  } else if (word == QLatin1String("PADDAGENDADEL")) {
    DeleteAgendaEntry();
  } else if (word == QLatin1String("PADDAGENDAPAST") || word == QLatin1String("PADDAGENDAPRESENT")) {
    agendaPresent_ = word == QLatin1String("PADDAGENDAPRESENT");
    FillAgendaList();
    ShowAgendaEntry(-1);
  } else if (ApplyAgendaTimeCommand(word, beginTime_, endTime_)) {
    ShowAgendaTimes();
  }
}

void PaddPanel::SubviewListClick() {
  const int line = MLpadd->SelectedIndex();
  const int index = line < 0 ? -1 : MLpadd->ItemData(line);
  // Only the agenda view loads an entry here; in every mode focus goes back to cmdfake.
  if (shell_.PaddMode == u"AGE") ShowAgendaEntry(index);
  form_.cmdfake->setFocus();
}

// ---- Alarms

void PaddPanel::RebuildWeek() {
  orvax::RebuildWeek(shell_, week_);
  // Records the build date, which AgendaTick compares against to notice that midnight has passed.
  weekBuiltOn_ = shell_.Now().date();
}

void PaddPanel::AgendaTick() {
  // Stopped first; every path below restarts it, either directly or through tmrWait.
  form_.tmrAgenda.stop();
  const QDateTime now = shell_.Now();
  // The week moves on at midnight even without a change to the agenda.
  if (now.date() != weekBuiltOn_) {
    RebuildWeek();
    // The overview is redrawn only if the main screen is the current panel.
    if (shell_.CurrentPanel == kPadd) BuildOverview();
  }
  const std::vector<AgendaAlarm> alarms = DueAlarms(week_, now);
  for (const AgendaAlarm& alarm : alarms) ShowRequester(shell_, form_, AlarmMessage(alarm.text), alarm.level);
  if (alarms.empty()) {
    // With no alarms the scan runs again on the next tick.
    form_.tmrAgenda.start();
    return;
  }
  // After alarms, scanning resumes only at the next minute, and the week is rebuilt after the
  // requesters.
  tmrWait.start(MsToNextMinute(shell_.Now()));
  RebuildWeek();
}

}  // namespace orvax
