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

#include "commands/CommandTable.h"
#include "panels/organizer/mod_Agenda.h"
#include "panels/organizer/mod_PaddStore.h"
#include "platform/MultiLineList.h"
#include "platform/PictureBox.h"
#include "skin/ButtonTable.h"
#include "skin/mod_Mouse.h"

namespace orvax {

class Shell;
class frmMain;

class PaddPanel : public CommandOwner {
 public:
  PaddPanel(Shell& shell, frmMain& form);

  void Run(const Command& command) override;

  // The main screen: background, buttons, title, overview and the sub-view area; slides in.
  void ShowPaddPanel();
  // Fills the overview list from the week list and padd.ini.
  void BuildOverview();
  // A click in the overview opens the sub-view of the clicked line's section.
  void OverviewClick();
  // Hides every sub-view control (not the sub-view area itself).
  void HideSubviewControls();
  // The organizer's button families, for the hover feedback.
  std::vector<HoverFamily> HoverFamilies() const;

  // The agenda's alarm scan on every tick of the agenda timer.
  void AgendaTick();
  // Recomputes the week list (at start-up, after changes and after alarms).
  void RebuildWeek();
  const AgendaWeek& Week() const { return week_; }

  // Sub-view controls, inside the sub-view area.
  std::array<PictureBox*, 14> paddBut;
  std::array<PictureBox*, 6> modeBut;
  std::array<QLabel*, 8> lblPadd;
  std::array<QCheckBox*, 7> chkPadd;
  std::array<QRadioButton*, 2> optMode;
  std::array<QRadioButton*, 8> optPriority;
  std::array<QLineEdit*, 31> txtPadd;
  QTextEdit* txtPaddMulti;
  PictureBox* picMode;
  MultiLineList* MLpadd;
  QTimer tmrWait;

  ButtonTable PaddButtons{14};
  ButtonTable ModeButtons{6};

 private:
  void RunAgendaWord(const Command& command);
  void ShowAgendaView();
  void FillAgendaList();
  void ShowAgendaEntry(int index);
  void ShowAgendaTimes();
  void EnableAgendaKind();
  void SaveAgendaEntry();
  void DeleteAgendaEntry();
  std::optional<QString> SelectedAgendaEntry() const;
  AgendaEditor ReadEditor() const;
  void SubviewListClick();
  // Lays the sub-view's own elements out from its theme section; false when it has no background.
  bool LoadSubview(const QString& section);

  Shell& shell_;
  frmMain& form_;
  AgendaWeek week_;
  RecordList records_;  // the record list of the open sub-view
  QDateTime beginTime_;
  QDateTime endTime_;
  bool agendaPresent_ = true;
  QDate weekBuiltOn_;
};

}  // namespace orvax
