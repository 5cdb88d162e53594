#include "panels/organizer/OrganizerPanel.h"

#include <QButtonGroup>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/RequesterDialog.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerLayout.h"
#include "panels/organizer/OrganizerText.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

const QString kOrganizerSection = QLatin1String(organizer_keys::kPanelSection);
const QString kAgendaView = QLatin1String(organizer_keys::kAgendaSection);

const QColor kHeadingColour(247, 152, 48);
const QColor kDayColour(190, 150, 225);
const QColor kEntryColour(170, 190, 230);

// The overview's section headings and the words that open their sub-views.
struct Heading {
  const char* word;
  const char* command;
};
constexpr Heading kHeadings[] = {{"AGENDA", "PADDSHOWAGENDA"},    {"CALENDER", "PADDSHOWCALENDER"},
                                 {"TODO", "PADDSHOWTODO"},        {"ADDRESSES", "PADDSHOWADDRESS"},
                                 {"LOG-BOOK", "PADDSHOWLOGBOOK"}, {"NOTES", "PADDSHOWNOTES"}};

QString HeadingLine(const char* word, int count) {
  return QStringLiteral("%1  (%2)").arg(QLatin1String(word)).arg(count);
}

void AddLine(MultiLineList& list, const QString& text, const QColor& colour, int data = -1) {
  list.SetForeColour(colour);
  list.SetItemData(list.AddItem(text), data);
}

struct OverviewLine {
  QString text;
  QColor colour;
  bool counted;
};

// A heading with the count of its counted lines, then the lines.
void AddSection(MultiLineList& list, const char* word, const std::vector<OverviewLine>& lines) {
  const auto count = std::ranges::count_if(lines, [](const OverviewLine& line) { return line.counted; });
  AddLine(list, HeadingLine(word, static_cast<int>(count)), kHeadingColour);
  for (const OverviewLine& line : lines) AddLine(list, line.text, line.colour);
}

// The style's indicators vanish on the themes' dark backgrounds: draw them in the text colour, as
// large as the caption's capital letters so they grow with the layout's font.
void ShowIndicator(QAbstractButton& button, const QColor& colour) {
  const bool round = qobject_cast<QRadioButton*>(&button) != nullptr;
  const int size = std::max(9, button.fontMetrics().capHeight() + 2);
  button.setStyleSheet(
      QStringLiteral("::indicator { width: %4px; height: %4px; border: 1px solid %1; border-radius: %2px; }"
                     "::indicator:checked { background: %1; }"
                     "::indicator:disabled { border-color: %3; }")
          .arg(colour.name())
          .arg(round ? (size + 1) / 2 : 1)
          .arg(colour.darker(250).name())
          .arg(size));
}

// Element lines that carry a caption in Field5.
void Dress(QWidget& control, const std::optional<ElementRecord>& record) {
  if (!record) return;
  StyleControl(control, *record);
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(record->Field(5));
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(record->Field(5));
    ShowIndicator(*button, ParseColour(record->Field(3)));
  }
  control.show();
}

constexpr const char* kAgendaWords[] = {
    "PADDAGENDABEGINHOURDOWN", "PADDAGENDABEGINHOURUP", "PADDAGENDABEGINMINDOWN", "PADDAGENDABEGINMINUP",
    "PADDAGENDACANCEL",        "PADDAGENDADAYUP",       "PADDAGENDADAYDOWN",      "PADDAGENDADEL",
    "PADDAGENDAENDHOURDOWN",   "PADDAGENDAENDHOURUP",   "PADDAGENDAENDMINDOWN",   "PADDAGENDAENDMINUP",
    "PADDAGENDANEW",           "PADDAGENDAMONTHUP",     "PADDAGENDAMONTHDOWN",    "PADDAGENDAPAST",
    "PADDAGENDAPRESENT",       "PADDAGENDASAVE",        "PADDAGENDAYEARUP",       "PADDAGENDAYEARDOWN"};

}  // namespace

OrganizerPanel::OrganizerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands)
    : Panel(shell, area, commands), viewArea(new PictureBox(area.panelBackground)) {
  QWidget* inlay = viewArea;
  modePicture = new PictureBox(inlay);
  viewButtons = new ButtonFamily(shell, ViewButtons, inlay, 14);
  modeButtons = new ButtonFamily(shell, ModeButtons, modePicture, 6);
  commands.Connect(*viewButtons);
  commands.Connect(*modeButtons);
  for (auto& label : viewLabels) label = new QLabel(inlay);
  for (auto& box : checkBoxes) box = new QCheckBox(inlay);
  for (auto& option : kindOptions) option = new QRadioButton(inlay);
  for (auto& option : priorityOptions) option = new QRadioButton(inlay);
  recordList = new MultiLineList(inlay);
  // Each group of options is exclusive on its own.
  for (QRadioButton* option : kindOptions) option->setAutoExclusive(false);
  for (QRadioButton* option : priorityOptions) option->setAutoExclusive(false);
  auto* kinds = new QButtonGroup(inlay);
  for (int i = 0; i < 2; ++i) kinds->addButton(kindOptions[static_cast<size_t>(i)], i);
  auto* priorities = new QButtonGroup(inlay);
  for (int i = 0; i < 8; ++i) priorities->addButton(priorityOptions[static_cast<size_t>(i)], i);

  QObject::connect(kinds, &QButtonGroup::idClicked, inlay, [this] {
    EnableAgendaKind();
    ShowAgendaTimes();
  });
  QObject::connect(recordList, &MultiLineList::itemClicked, inlay, [this] { SubviewListClick(); });
  waitTimer.setSingleShot(true);
  QObject::connect(&waitTimer, &QTimer::timeout, inlay, [this] { alarmTimer.start(); });
  alarmTimer.setInterval(500);
  QObject::connect(&alarmTimer, &QTimer::timeout, inlay, [this] { AgendaTick(); });
  HideSubviewControls();
  viewArea->hide();

  const auto agendaWord = [this](const Command& command) {
    if (shell_.OrganizerMode == u"AGE") RunAgendaWord(command);
  };
  std::vector<Word> words = {
      {"PADDSHOW", [this](const Command&) { Show(); }},
      {"PADDSHOWAGENDA", [this](const Command&) { ShowMode(QStringLiteral("AGE"), &OrganizerPanel::ShowAgendaView); }}};
  for (const char* word : kAgendaWords) words.push_back({word, agendaWord});
  for (Word& word : RecordViewWords()) words.push_back(std::move(word));
  SetWords(std::move(words));
}

OrganizerPanel::Inputs& OrganizerPanel::TextInputs() {
  if (inputs_) return *inputs_;
  inputs_.emplace();
  // In the stacking and focus order they had when every control was made at start: after the
  // priority options, before the sub-view list.
  QWidget* previous = priorityOptions.back();
  for (QLineEdit*& input : inputs_->line) {
    input = new QLineEdit(viewArea);
    QWidget::setTabOrder(previous, input);
    previous = input;
  }
  inputs_->multi = new QTextEdit(viewArea);
  QWidget::setTabOrder(previous, inputs_->multi);
  inputs_->multi->setAcceptRichText(false);
  for (QLineEdit* input : inputs_->line) {
    input->hide();
    input->stackUnder(recordList);
  }
  inputs_->multi->hide();
  inputs_->multi->stackUnder(recordList);
  WatchCalendarDays(*inputs_);
  return *inputs_;
}

std::vector<ButtonFamily*> OrganizerPanel::HoverFamilies() const {
  if (shell_.OrganizerMode.isEmpty()) return {};
  return {viewButtons, modeButtons};
}

void OrganizerPanel::ShowMode(const QString& mode, void (OrganizerPanel::*show)()) {
  if (shell_.OrganizerMode == mode) return;
  if (!shell_.OrganizerMode.isEmpty()) HideOrganizer();
  (this->*show)();
}

void OrganizerPanel::HideOrganizer() {
  HideSubviewControls();
  viewArea->hide();
}

void OrganizerPanel::ShowOrganizer() {
  viewArea->show();
  viewArea->repaint();
}

void OrganizerPanel::HideSubviewControls() {
  for (QWidget* control : viewArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
}

void OrganizerPanel::Clear() {
  if (!shell_.OrganizerMode.isEmpty()) viewArea->hide();
}

bool OrganizerPanel::LayOut() {
  const OrganizerPanelLayout layout = ReadOrganizerPanelLayout(shell_);
  if (!LoadBackground(layout.background, QStringLiteral("Background not available in INI-file"))) return false;
  shell_.OrganizerMode.clear();
  // A generic hide (the close button's word) leaves the last sub-view in the area.
  HideOrganizer();
  area_.panelButtons->Load(kOrganizerSection, QLatin1String(organizer_keys::kButton), 20);
  Dress(*area_.labels[0], layout.title);
  if (const std::optional<ElementRecord>& overview = layout.overview) {
    area_.highlightPicture->setGeometry(overview->Rect());
    StyleList(*area_.highlightList, *overview);
    area_.highlightList->setGeometry(0, 0, overview->Width, overview->Height);
    area_.highlightList->show();
    area_.highlightPicture->show();
  }
  if (layout.inlay) viewArea->setGeometry(layout.inlay->Rect());
  BuildOverview();
  return true;
}

void OrganizerPanel::BuildOverview() {
  MultiLineList& list = *area_.highlightList;
  const QDateTime now = shell_.Now();
  list.Clear();

  std::vector<OverviewLine> agenda;
  for (const auto& line : week_.withHeadings) {
    if (line.text.contains(kFieldSeparator)) {
      agenda.push_back({AgendaEntryLine(ParseAgendaRecord(line.text, now)), kEntryColour, true});
    } else if (!line.text.isEmpty()) {
      agenda.push_back({QStringLiteral("  ") + line.text, kDayColour, false});
    }
  }
  AddSection(list, "AGENDA", agenda);

  std::vector<OverviewLine> calendar;
  for (int k = 0; k < 10; ++k) {
    const QDate day = now.date().addDays(k);
    const QString note = ReadCalendarDay(shell_, day.month(), day.day());
    if (!note.isEmpty()) {
      calendar.push_back(
          {QStringLiteral("  %1 %2").arg(day.toString(QStringLiteral("yyyyMM.dd")), note), kEntryColour, true});
    }
  }
  AddSection(list, "CALENDER", calendar);

  // Open to-do items in the order they are stored.
  std::vector<OverviewLine> open;
  for (const RecordEntry& item : ReadStoredSection(shell_, QStringLiteral("TODO"))) {
    if (item.text.startsWith(u'0'))
      open.push_back({QStringLiteral("  ") + item.text.mid(2).section(u'\r', 0, 0), kEntryColour, true});
  }
  AddSection(list, "TODO", open);

  AddLine(list, HeadingLine("ADDRESSES", SectionCount(shell_, QStringLiteral("BOOK"))), kHeadingColour);
  AddLine(list, HeadingLine("LOG-BOOK", SectionCount(shell_, QStringLiteral("LOG"))), kHeadingColour);
  AddLine(list, HeadingLine("NOTES", SectionCount(shell_, QStringLiteral("NOTES"))), kHeadingColour);
}

void OrganizerPanel::ListClick() {
  MultiLineList& list = *area_.highlightList;
  int line = list.SelectedIndex();
  if (line < 0) return;
  while (line >= 0 && list.ItemText(line).startsWith(u' ')) --line;
  list.SetSelectedIndex(-1);
  area_.ParkFocus();
  if (line < 0) return;
  const QString heading = list.ItemText(line);
  for (const Heading& h : kHeadings) {
    if (heading.startsWith(QLatin1String(h.word))) {
      RunCommand(commands_, QLatin1String(h.command));
      return;
    }
  }
}

// ---- The agenda view

bool OrganizerPanel::LoadSubview(const QString& section, const SubviewLayout& layout) {
  if (!layout.background) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in INI-file"));
    return false;
  }
  viewArea->LoadPicture(ThemePicture(shell_, *layout.background));
  Dress(*viewLabels[0], layout.title);
  viewButtons->Load(section, QLatin1String(organizer_keys::kButton), 14);
  if (layout.list) {
    StyleList(*recordList, *layout.list);
    recordList->show();
  }
  return true;
}

void OrganizerPanel::ShowAgendaView() {
  const AgendaLayout layout = ReadAgendaLayout(shell_);
  if (!LoadSubview(kAgendaView, layout.subview)) return;
  for (size_t i = 1; i <= 7; ++i) {
    Dress(*viewLabels[i], layout.labels[i]);
    Dress(*priorityOptions[i], layout.priorities[i]);
  }
  for (size_t i = 0; i < checkBoxes.size(); ++i) Dress(*checkBoxes[i], layout.weekdays[i]);
  for (size_t i = 0; i < kindOptions.size(); ++i) Dress(*kindOptions[i], layout.kinds[i]);
  if (layout.dateTray) {
    modePicture->setGeometry(layout.dateTray->Rect());
    modePicture->LoadPicture(ThemePicture(shell_, layout.dateTray->Field(1)));
    modePicture->show();
  }
  modeButtons->Load(kAgendaView, QLatin1String(organizer_keys::kAgendaDateKey), 6);
  Dress(*lineInput(0), layout.spareInput);
  lineInput(0)->clear();
  Dress(*textInput(), layout.text);
  textInput()->clear();
  agendaPresent_ = true;
  FillAgendaList();
  ShowAgendaEntry(-1);
  area_.ParkFocus();
  ShowOrganizer();
  shell_.OrganizerMode = QStringLiteral("AGE");
}

void OrganizerPanel::FillAgendaList() {
  recordList->Clear();
  for (const AgendaLine& line : orvax::FillAgendaList(shell_, week_, agendaPresent_, records_)) {
    AddLine(*recordList, line.text, line.heading ? kDayColour : kEntryColour, line.number);
  }
}

std::optional<QString> OrganizerPanel::SelectedAgendaEntry() const {
  const int line = recordList->SelectedIndex();
  if (line < 0) return std::nullopt;
  return records_.At(recordList->ItemData(line));
}

void OrganizerPanel::ShowAgendaEntry(int index) {
  const QString entry = index < 0 ? QString() : records_.At(index);
  // An empty editor has no line to save over.
  if (entry.isEmpty()) recordList->SetSelectedIndex(-1);
  const AgendaEditor editor = EditorFor(entry, shell_.Now());
  beginTime_ = editor.begin;
  endTime_ = editor.end;
  ShowRecordText(*textInput(), editor.text);
  priorityOptions[static_cast<size_t>(std::clamp(editor.priority, 0, 7))]->setChecked(true);
  kindOptions[editor.weekly ? 1 : 0]->setChecked(true);
  for (size_t d = 0; d < checkBoxes.size(); ++d) checkBoxes[d]->setChecked(editor.weekly && editor.weekdays[d]);
  ShowAgendaTimes();
  EnableAgendaKind();
}

void OrganizerPanel::ShowAgendaTimes() {
  viewLabels[1]->setText(beginTime_.toString(QStringLiteral("HH")));
  viewLabels[2]->setText(beginTime_.toString(QStringLiteral("mm")));
  viewLabels[3]->setText(endTime_.toString(QStringLiteral("HH")));
  viewLabels[4]->setText(endTime_.toString(QStringLiteral("mm")));
  const bool dated = kindOptions[0]->isChecked();
  viewLabels[5]->setText(dated ? beginTime_.toString(QStringLiteral("dd")) : QStringLiteral("--"));
  viewLabels[6]->setText(dated ? MonthLabel(beginTime_) : QStringLiteral("--"));
  viewLabels[7]->setText(dated ? beginTime_.toString(QStringLiteral("yyyy")) : QStringLiteral("--"));
}

void OrganizerPanel::EnableAgendaKind() {
  const bool dated = kindOptions[0]->isChecked();
  for (QCheckBox* day : checkBoxes) day->setEnabled(!dated);
  for (PictureBox* button : modeButtons->Controls()) button->setEnabled(dated);
}

AgendaEditor OrganizerPanel::ReadEditor() {
  AgendaEditor editor;
  editor.begin = beginTime_;
  editor.end = endTime_;
  editor.text = RecordText(*textInput());
  editor.weekly = kindOptions[1]->isChecked();
  editor.priority = 0;
  for (int p = 0; p < 8; ++p) {
    if (priorityOptions[static_cast<size_t>(p)]->isChecked()) editor.priority = p;
  }
  for (size_t d = 0; d < checkBoxes.size(); ++d) editor.weekdays[d] = editor.weekly && checkBoxes[d]->isChecked();
  return editor;
}

void OrganizerPanel::SaveAgendaEntry() {
  const QString record = BuildAgendaRecord(ReadEditor());
  const SaveOutcome outcome = orvax::SaveAgendaEntry(shell_, records_, SelectedAgendaEntry(), record);
  if (const std::optional<QString> refusal = SaveRefusal(outcome, record)) {
    ShowRequester(shell_, commands_, *refusal, 10);
    return;
  }
  if (outcome == SaveOutcome::Written) {
    RebuildWeek();
    FillAgendaList();
  }
  ShowAgendaEntry(-1);
  BuildOverview();
}

void OrganizerPanel::DeleteAgendaEntry() {
  const std::optional<QString> old = SelectedAgendaEntry();
  if (!old || old->isEmpty()) return;
  if (ShowRequester(shell_, commands_, QStringLiteral("1\r\nDelete current item?"), 1) != 1) return;
  orvax::DeleteAgendaEntry(shell_, records_, *old);
  RebuildWeek();
  FillAgendaList();
  ShowAgendaEntry(-1);
  BuildOverview();
}

void OrganizerPanel::RunAgendaWord(const Command& command) {
  const QLatin1String word(command.word);
  if (word == QLatin1String("PADDAGENDANEW")) {
    recordList->SetSelectedIndex(-1);
    ShowAgendaEntry(-1);
  } else if (word == QLatin1String("PADDAGENDACANCEL")) {
    const int line = recordList->SelectedIndex();
    ShowAgendaEntry(line < 0 ? -1 : recordList->ItemData(line));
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

void OrganizerPanel::SubviewListClick() {
  const int index = SelectedRecordOrNone();
  area_.ParkFocus();
  const QString& mode = shell_.OrganizerMode;
  if (mode == u"AGE") {
    ShowAgendaEntry(index);
  } else if (mode == u"ADR") {
    ShowAddress(index);
    lineInput(0)->setFocus();
  } else if (mode == u"LOG") {
    ShowLogEntry(index);
    textInput()->setFocus();
  } else if (mode == u"NOT") {
    ShowNote(index);
    lineInput(0)->setFocus();
  } else if (mode == u"TOD") {
    ShowTodo(index);
    textInput()->setFocus();
  }
}

// ---- Alarms

void OrganizerPanel::RebuildWeek() {
  orvax::RebuildWeek(shell_, week_);
  weekBuiltOn_ = shell_.Now().date();
}

void OrganizerPanel::AgendaTick() {
  alarmTimer.stop();
  const QDateTime now = shell_.Now();
  // The week moves on at midnight even without a change to the agenda.
  if (now.date() != weekBuiltOn_) {
    RebuildWeek();
    if (Shown()) BuildOverview();
  }
  const std::vector<AgendaAlarm> alarms = DueAlarms(week_, now);
  for (const AgendaAlarm& alarm : alarms) ShowRequester(shell_, commands_, AlarmMessage(alarm.text), alarm.level);
  if (alarms.empty()) {
    alarmTimer.start();
    return;
  }
  waitTimer.start(MsToNextMinute(shell_.Now()));
  RebuildWeek();
}

}  // namespace orvax
