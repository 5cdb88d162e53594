#pragma once
// The one main window: the desktop, the program area where panels appear, and the mouse timer.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "commands/Dispatcher.h"
#include "commands/Panel.h"
#include "commands/ProgramArea.h"
#include "skin/ButtonFamily.h"
#include "widgets/MouseWatcher.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class MediaDevice;
class SoundOutput;
class DialogCommands;
class InputBoxPasswordGate;
class LockScreen;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // Without `screen` the main window is a window of its own, placed on the screen. A compositor
  // that sizes the shell's window itself (Wayland) is given `screen`, a black window of the screen's
  // size, instead: the main window sits inside it where it would sit on the screen.
  MainWindow(Shell& shell, QString commandLine, QWidget* screen = nullptr);
  ~MainWindow() override;

  // The load event: paints the desktop from the theme and shows the window; once its first frame is
  // on screen, the panels start their timers and the sounds start. False when the program has to
  // end (the user has been told why).
  bool Load();
  // Makes the native window, declared the desktop and given the arrow pointer, before it is shown.
  // The load makes it once the window is placed and before the desktop's first control: at that
  // control the toolkit's accessibility bridge waits for the session bus, still connecting on its
  // thread, and the window's making and pointer fill that wait instead of following it.
  void MakeNativeWindow();
  // Whether the first frame has been shown and what waited for it has started.
  bool Started() const { return started_; }

  // The background sound's device; null when the platform has none.
  MediaDevice* BackgroundSound() const;

  Dispatcher& Commands() { return commands_; }
  ProgramArea& Area() { return *area_; }
  DialogCommands& Dialogs() { return *dialogCommands_; }
  // The registered panel that carries `owner`'s words; null when there is none. The panels are
  // made now if the first frame has not made them yet.
  Panel* PanelOf(Owner owner);

  // The picture-button families that light up under the pointer, in the order they are visited:
  // the desktop's, the program area's, then each panel's.
  std::vector<ButtonFamily*> HoverFamilies() const;
  // The hover feedback of every family: on mouse events, and on every tick of hoverTimer. The
  // animated buttons come after the program area's picture buttons and before the panels'. The
  // pointer is asked for once each time.
  void TrackHoverAll();
  void TrackLeaveAll();

  PictureBox* background;
  ButtonFamily* desktopButtons;  // the desktop buttons, entries in the shell's DesktopButtons
  AnimatedPicture* scanner;
  QLabel* screenSize;  // the real screen's size, where the theme places it
  // Ticks only while a button is lit or freshly loaded: an idle desktop does not wake.
  QTimer hoverTimer;

 private:
  static constexpr int kDesktopShortcuts = 9;
  void AddDesktopShortcuts();
  // Escape hides the panel on show.
  void keyPressEvent(QKeyEvent* event) override;
  void Track(const std::function<void(ButtonFamily&, QPoint)>& track,
             const std::function<void(const AnimatedButtons&, QPoint)>& trackAnimated);
  bool AllAtRest() const;
  void WakeMouseTimer();
  // Restarts the background sound whenever it has played to its end.
  void RepeatBackgroundSound();
  void FirstFrameShown();
  // The panels are made after the desktop's first frame, or when something needs one before it.
  void MakePanelsOnce();
  void WakeMouseTimerOnLoad(const std::vector<ButtonFamily*>& families);

  Shell& shell_;
  // Kept for the window's life; the shell's sound and media point into it.
  std::unique_ptr<SoundOutput> soundOutput_;
  bool started_ = false;
  QString commandLine_;
  MouseWatcher* mouse_;
  ProgramArea* area_;
  Dispatcher commands_;
  std::unique_ptr<DialogCommands> dialogCommands_;
  std::unique_ptr<InputBoxPasswordGate> passwordGate_;
  std::unique_ptr<LockScreen> lock_;
  std::vector<std::unique_ptr<Panel>> panels_;
};

}  // namespace orvax
