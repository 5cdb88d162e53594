#pragma once
// The organizer panel: its main screen with the overview of every kind of organizer data, and the
// sub-views that open inside it.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <array>

#include "commands/Panel.h"
#include "panels/organizer/Agenda.h"
#include "panels/organizer/OrganizerLayout.h"
#include "panels/organizer/OrganizerStore.h"
#include "shell/ButtonTable.h"
#include "skin/ButtonFamily.h"
#include "widgets/MultiLineList.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class Dispatcher;
class ProgramArea;

class OrganizerPanel : public Panel {
 public:
  OrganizerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  QString Name() const override { return QStringLiteral("PADD"); }
  Owner Id() const override { return Owner::Organizer; }
  // The sub-view's buttons, while a mode is shown.
  std::vector<ButtonFamily*> HoverFamilies() const override;
  // A click in the overview opens the sub-view of the clicked line's section.
  void ListClick() override;
  // The agenda's alarm scan runs from the window's first show on.
  void Start() override {
    RebuildWeek();
    alarmTimer.start();
  }

  // Fills the overview list from the week list and padd.ini.
  void BuildOverview();
  // Hides every sub-view control (not the sub-view area itself).
  void HideSubviewControls();

  // The agenda's alarm scan on every tick of the agenda timer.
  void AgendaTick();
  // Recomputes the week list (at start-up, after changes and after alarms).
  void RebuildWeek();
  const AgendaWeek& Week() const { return week_; }

  PictureBox* viewArea;  // the sub-view area
  QTimer alarmTimer;
  // Sub-view controls, inside the sub-view area.
  ButtonTable ViewButtons{14};
  ButtonTable ModeButtons{6};
  PictureBox* modePicture;
  ButtonFamily* viewButtons;
  ButtonFamily* modeButtons;
  std::array<QLabel*, 8> viewLabels;
  std::array<QCheckBox*, 7> checkBoxes;
  std::array<QRadioButton*, 2> kindOptions;
  std::array<QRadioButton*, 8> priorityOptions;
  // The sub-views' one-line inputs and their multi-line input.
  static constexpr int kLineInputs = 31;
  QLineEdit* lineInput(int i) { return TextInputs().line[static_cast<size_t>(i)]; }
  QTextEdit* textInput() { return TextInputs().multi; }
  MultiLineList* recordList;
  QTimer waitTimer;

 private:
  // The main screen: background, buttons, title, overview and an empty sub-view area.
  bool LayOut() override;
  // Hides the sub-view area when a mode is shown; OrganizerMode keeps its value.
  void Clear() override;
  // Shows mode `mode` unless it is shown: the sub-view on show goes first.
  void ShowMode(const QString& mode, void (OrganizerPanel::*show)());
  // Hides the sub-view controls and the sub-view area.
  void HideOrganizer();
  // Shows the sub-view area.
  void ShowOrganizer();
  void RunAgendaWord(const Command& command);
  void ShowAgendaView();
  void FillAgendaList();
  void ShowAgendaEntry(int index);
  void ShowAgendaTimes();
  void EnableAgendaKind();
  void SaveAgendaEntry();
  void DeleteAgendaEntry();
  std::optional<QString> SelectedAgendaEntry() const;
  AgendaEditor ReadEditor();
  void SubviewListClick();

  struct Inputs {
    std::array<QLineEdit*, kLineInputs> line;
    QTextEdit* multi;
  };
  // The text inputs, made at their first use: they load the font database, which the desktop's
  // first frame does not need.
  Inputs& TextInputs();

  // The address, calendar, to-do, log-book and notes views (mod_ShowOrganizerViews.cpp).
  std::vector<Word> RecordViewWords();
  // Every key released in a day box, and every change made without a key, stores the day.
  void WatchCalendarDays(const Inputs& inputs);
  // Lays out a view with `lineInputs` one-line inputs and its multi-line input at key `multiInput`
  // (0: none); false when the view has no background.
  bool LoadRecordView(const QString& section, int lineInputs, int multiInput);
  void ShowAddressView();
  void ShowCalendarView();
  void ShowTodoView();
  void ShowLogView();
  void ShowNotesView();
  void ShowAddress(int index);
  void PlaceDayCells();
  void ShowMonth(int month);
  void ShowTodo(int index);
  void ShowLogEntry(int index);
  void ShowNote(int index);
  void FillAddressList();
  void FillTodoList();
  void FillLogList();
  void FillNotesList();
  void CalendarDayEdited(int box);
  void SaveAddress();
  void SaveTodo(bool done);
  void SaveLogEntry();
  void SaveNote();
  // The save cycle's write and the view's reload; a refusal leaves the editor as it is.
  void SaveRecordOf(const QString& section, const QString& entry, bool keepUnchanged, void (OrganizerPanel::*fill)(),
                    void (OrganizerPanel::*show)(int));
  // The delete cycle with its question, when `required` holds text and a line is selected.
  void DeleteRecordOf(const QString& section, const QString& required, void (OrganizerPanel::*fill)(),
                      void (OrganizerPanel::*show)(int));
  // The record-list index of the selected line; none without a selection.
  std::optional<int> SelectedRecord() const;
  int SelectedRecordOrNone() const { return SelectedRecord().value_or(-1); }
  // Lays the sub-view's own elements out from its theme section; false when it has no background.
  bool LoadSubview(const QString& section, const SubviewLayout& layout);

  std::optional<Inputs> inputs_;
  AgendaWeek week_;
  RecordList records_;  // the record list of the open sub-view
  QDateTime beginTime_;
  QDateTime endTime_;
  bool agendaPresent_ = true;
  std::array<bool, 31> linePlaced_{};  // which one-line inputs the open view's theme places
  // The calendar's day cells, made when a theme first asks for them; `dayCellsPlaced_` while the
  // open calendar shows them.
  std::array<QLabel*, kLineInputs> dayCells_{};
  bool dayCellsPlaced_ = false;
  QString calendarCaption_;
  int CalendarMonth = 1;
  QDate weekBuiltOn_;
};

}  // namespace orvax
