#pragma once
// The one main window: the desktop, the program area where panels appear, and the timers.

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "commands/CommandTable.h"
#include "platform/MouseWatcher.h"
#include "platform/MovieControl.h"
#include "platform/PictureBox.h"
#include "skin/mod_Mouse.h"

namespace orvax {

class Shell;
class MediaDevice;
class DialogCommands;
class SecurityCommands;
class PaddPanel;
class MultiLineList;

class frmMain : public QWidget {
  Q_OBJECT
 public:
  frmMain(Shell& shell, QString commandLine);
  ~frmMain() override;

  // The load event: paints the desktop from the theme, starts the sounds, shows the window and
  // starts its timers. False when the program has to end (the user has been told why).
  bool Load();

  // The background sound's device; null when the platform has none.
  MediaDevice* MMControl1() const;

  // Panels and dialogs register here to receive their command words.
  void SetCommandOwner(Owner owner, CommandOwner* handler) { commandOwners_[owner] = handler; }
  CommandOwner* CommandOwnerOf(Owner owner) const;
  DialogCommands& Dialogs() { return *dialogCommands_; }
  PaddPanel& Organizer() { return *organizer_; }

  // The picture-button families whose buttons light up under the pointer, in the order they are
  // visited: the main window's own, then the organizer's.
  std::vector<HoverFamily> HoverFamilies() const;
  std::vector<HoverFamily> MainFamilies() const;
  AnimatedButtons AnimatedButtonFamily();
  // The hover feedback of every family: on mouse events, and on every tick of tmrMouse.
  void TrackHoverAll();
  void TrackLeaveAll();

  PictureBox* picBack;
  std::array<PictureBox*, 10> picBut;
  AnimatedPicture* gif1;
  PictureBox* picProg;
  std::array<PictureBox*, 21> progBut;
  std::array<MovieControl*, 6> aniButton;
  std::array<QLabel*, 6> txtLabel;
  PictureBox* picHiLi;
  MultiLineList* lstHiLi;  // the highlight list, shared by the panels
  PictureBox* picPADD;
  QPushButton* cmdfake;
  QTimer tmrMouse;
  QTimer tmrAgenda;
  QTimer TimerProgs;

 private:
  // Every mouse event over these controls runs the hover feedback.
  void WatchMouse(QWidget* control) { mouse_->Watch(control); }
  // Restarts the background sound whenever it has played to its end.
  void MMControl1_Notify();
  // A click in the highlight list goes to the panel that filled it.
  void lstHiLi_Click();

  Shell& shell_;
  QString commandLine_;
  MouseWatcher* mouse_;
  std::map<Owner, CommandOwner*> commandOwners_;
  std::unique_ptr<DialogCommands> dialogCommands_;
  std::unique_ptr<SecurityCommands> securityCommands_;
  std::unique_ptr<PaddPanel> organizer_;
};

}  // namespace orvax
