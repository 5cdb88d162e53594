/*
 * Builds the desktop's controls, a command dispatcher and its dialog, password and lock helpers,
 * and holds back the panels and the sound stack until the first frame is on screen. Load runs the
 * start-up and shows the window. FirstFrameShown then makes and starts the panels and opens the
 * sound output, though PanelOf or the dispatcher's panel maker may make the panels sooner. The
 * mouse watcher's events run TrackHoverAll and hoverTimer's ticks run TrackLeaveAll; the timer
 * runs only while some family is lit or has just loaded.
 */
#include "app/MainWindow.h"

#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>

#include "app/Panels.h"
#include "app/StartUp.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/LockScreen.h"
#include "dialogs/PasswordPrompts.h"
#include "platform/DesktopWindow.h"
#include "platform/ScreenService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "widgets/FirstFrame.h"

namespace orvax {

// The initialisers run in the header's declaration order. That order puts area_ before commands_,
// which is built from it, and commands_ before the three helpers built from commands_.
MainWindow::MainWindow(Shell& shell, QString commandLine, QWidget* screen)
    : QWidget(screen),
      background(new PictureBox(this)),
      desktopButtons(new ButtonFamily(shell, shell.DesktopButtons, this, 10)),
      scanner(new AnimatedPicture(this)),
      screenSize(new QLabel(this)),
      shell_(shell),
      commandLine_(std::move(commandLine)),
      mouse_(new MouseWatcher([this] { TrackHoverAll(); }, this)),
      area_(new ProgramArea(shell, *this)),
      commands_(shell, *area_, ShellCommandTable()),
      dialogCommands_(std::make_unique<DialogCommands>(shell, commands_)),
      passwordGate_(std::make_unique<InputBoxPasswordGate>(shell, commands_)),
      lock_(std::make_unique<LockScreen>(shell, commands_)) {
  setWindowFlags(Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("MainWindow"));
  // The dialog commands serve twice, as the Dialogs owner and as the sound chooser. The panel
  // maker lets the dispatcher build the panels before the first frame when a command needs one.
  commands_.SetOwner(Owner::Dialogs, dialogCommands_.get());
  commands_.SetPasswordGate(passwordGate_.get());
  commands_.SetScreenLock(lock_.get());
  commands_.SetSoundChooser(dialogCommands_.get());
  commands_.SetPanelMaker([this] { MakePanelsOnce(); });
  commands_.Connect(*desktopButtons);

  background->SetBackColor(Qt::black);
  background->lower();
  scanner->hide();
  screenSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  screenSize->hide();
  // Every mouse event over the window's controls, the panels' included, runs the hover feedback.
  mouse_->Watch(this);
  // findChildren sees only the controls made so far; the panels do not exist yet.
  for (QWidget* control : findChildren<QWidget*>()) mouse_->Watch(control);

  AddDesktopShortcuts();

  hoverTimer.setInterval(100);
  connect(&hoverTimer, &QTimer::timeout, this, [this] { TrackLeaveAll(); });
  // A family that finishes loading starts the timer, so its buttons are checked without waiting
  // for the mouse to move.
  WakeMouseTimerOnLoad(HoverFamilies());
}

MainWindow::~MainWindow() {
  // The shell's sound and media point into soundOutput_, which dies with the window, so they are
  // cleared, but only once an output has been opened in FirstFrameShown.
  if (!soundOutput_) return;
  shell_.services.sound = nullptr;
  shell_.services.media = nullptr;
}

MediaDevice* MainWindow::BackgroundSound() const { return shell_.services.media; }

// The panels' controls are watched by the mouse watcher as they are polished, being made inside
// the area it watches.
void MainWindow::MakePanelsOnce() {
  // Whichever caller comes first makes the panels: PanelOf, the dispatcher's panel maker or
  // FirstFrameShown. Every later call returns here.
  if (!panels_.empty()) return;
  panels_ = MakePanels(shell_, *area_, commands_);
  for (const auto& panel : panels_) {
    commands_.AddPanel(*panel);
    WakeMouseTimerOnLoad(panel->HoverFamilies());
  }
}

void MainWindow::WakeMouseTimerOnLoad(const std::vector<ButtonFamily*>& families) {
  for (ButtonFamily* family : families) connect(family, &ButtonFamily::loaded, this, [this] { WakeMouseTimer(); });
}

Panel* MainWindow::PanelOf(Owner owner) {
  MakePanelsOnce();
  for (const auto& panel : panels_) {
    if (panel->Id() == owner) return panel.get();
  }
  return nullptr;
}

std::vector<ButtonFamily*> MainWindow::HoverFamilies() const {
  std::vector<ButtonFamily*> families = {desktopButtons, area_->panelButtons};
  for (const auto& panel : panels_) {
    for (ButtonFamily* family : panel->HoverFamilies()) families.push_back(family);
  }
  return families;
}

void MainWindow::Track(const std::function<void(ButtonFamily&, QPoint)>& track,
                       const std::function<void(const AnimatedButtons&, QPoint)>& trackAnimated) {
  if (shell_.services.cursor == nullptr) return;
  const QPoint pointer = shell_.services.cursor->CursorPos();
  track(*desktopButtons, pointer);
  track(*area_->panelButtons, pointer);
  trackAnimated(area_->AnimatedButtonFamily(), pointer);
  for (const auto& panel : panels_) {
    for (ButtonFamily* family : panel->HoverFamilies()) track(*family, pointer);
  }
}

bool MainWindow::AllAtRest() const {
  const std::vector<ButtonFamily*> families = HoverFamilies();
  return std::ranges::all_of(families, [](const ButtonFamily* family) { return family->AllAtRest(); }) &&
         !AnyLitByPointer(area_->AnimatedButtonFamily());
}

void MainWindow::WakeMouseTimer() {
  if (!hoverTimer.isActive()) hoverTimer.start();
}

void MainWindow::TrackHoverAll() {
  Track([](ButtonFamily& family, QPoint pointer) { family.TrackHover(pointer); }, &TrackAnimatedHover);
  // A lit button keeps the timer going, so that later ticks notice the pointer leaving.
  if (!AllAtRest()) WakeMouseTimer();
}

void MainWindow::TrackLeaveAll() {
  Track([](ButtonFamily& family, QPoint pointer) { family.TrackLeave(pointer); }, &TrackAnimatedLeave);
  // The timer stops once no family is lit, so an idle desktop takes no ticks.
  if (AllAtRest()) hoverTimer.stop();
}

bool MainWindow::Load() {
  if (!StartUp(shell_, *this, commandLine_)) return false;
  show();
  // With a screen window as parent, window() is that screen window, which has to be shown as well.
  window()->show();
  // The shell is the desktop: it takes the keyboard itself, with or without a window manager, and
  // the first Tab goes to the first desktop button.
  activateWindow();
  setFocus();
  AfterFirstFrame(*this, [this] { FirstFrameShown(); });
  return true;
}

void MainWindow::MakeNativeWindow() {
  DeclareDesktopWindow(*window());
  window()->setCursor(Qt::ArrowCursor);
}

// What the desktop's first frame need not wait for: the panels, their own start (the organizer
// reads its week then) and the sound stack.
void MainWindow::FirstFrameShown() {
  // The panels start before the sound output is opened, and BackgroundSound is read only after
  // OpenSoundOutput. started_ is set last, so Started() is true only once all of this has run.
  MakePanelsOnce();
  for (const auto& panel : panels_) panel->Start();
  soundOutput_ = OpenSoundOutput(shell_);
  if (MediaDevice* media = BackgroundSound()) media->SetNotify([this] { RepeatBackgroundSound(); });
  PlayStartSounds(shell_);
  started_ = true;
}

// F1 to F9, and Alt+1 to Alt+9, click the desktop's buttons in their order, wherever the focus is.
void MainWindow::AddDesktopShortcuts() {
  // For n = 3 the keys are Key_F1 + 2, which is F3, and Alt with Key_0 + 3, the 3 key; both click
  // the button of index 2. The count is read at the keypress, so a theme with fewer than nine
  // buttons leaves the higher keys doing nothing.
  for (int n = 1; n <= kDesktopShortcuts; ++n) {
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F1 + n - 1), QKeySequence(Qt::ALT | (Qt::Key_0 + n))}) {
      auto* shortcut = new QShortcut(keys, this);
      connect(shortcut, &QShortcut::activated, this, [this, n] {
        if (n <= shell_.DesktopButtons.count) ClickButton(commands_, shell_.DesktopButtons, n - 1);
      });
    }
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    commands_.SwitchPanel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::RepeatBackgroundSound() {
  MediaDevice* media = BackgroundSound();
  // A restart needs a device that is open and whose position has reached its length; it then runs
  // Stop, then Prev, then Play.
  if (media == nullptr || !media->IsOpen() || media->Position() != media->Length()) return;
  media->Stop();
  media->Prev();
  media->Play();
}

}  // namespace orvax
