/*
 * Builds the main window's controls and wires them to one command router, then drives the hover
 * feedback: each mouse event tracks hover over every button family, and a 100 ms timer tracks
 * leaving until every family is at rest, then stops. Load runs StartUp, shows the window and
 * defers the panels' start, the sound output and the start sounds until after the first frame. The
 * window keeps the sound output, while the shell's sound and media pointers point into it.
 */
#include "app/frmMain.h"

#include <QKeyEvent>
#include <algorithm>

#include "app/Panels.h"
#include "app/mod_Init.h"
#include "dialogs/mod_Dialogs.h"
#include "dialogs/mod_Password.h"
#include "platform/FirstFrame.h"
#include "platform/ScreenService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"

namespace orvax {

frmMain::frmMain(Shell& shell, QString commandLine)
    : picBack(new PictureBox(this)),
      picBut(new ButtonFamily(shell, shell.DesktopButtons, this, 10)),
      gif1(new AnimatedPicture(this)),
      shell_(shell),
      commandLine_(std::move(commandLine)),
      mouse_(new MouseWatcher([this] { TrackHoverAll(); }, this)),
      area_(new ProgramArea(shell, *this)),
      commands_(shell, *area_),
      dialogCommands_(std::make_unique<DialogCommands>(shell, commands_)),
      passwordGate_(std::make_unique<InputBoxPasswordGate>(shell, commands_)),
      panels_(MakePanels(shell, *area_, commands_)) {
  setWindowFlags(Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("frmMain"));
  commands_.SetOwner(Owner::Dialogs, dialogCommands_.get());
  commands_.SetPasswordGate(passwordGate_.get());
  commands_.SetSoundChooser(dialogCommands_.get());
  for (const auto& panel : panels_) commands_.AddPanel(*panel);
  commands_.Connect(*picBut);
  commands_.Connect(*area_->driveBut);
  commands_.Connect(*area_->progBut);
  commands_.Connect(*area_->txtInput, EnterInInput);
  commands_.Connect(*area_->lstBox, ClickList);
  // A click in this list goes to whichever panel is shown; with none shown it is dropped.
  QObject::connect(area_->lstHiLi, &MultiLineList::itemClicked, this, [this] {
    if (Panel* shown = commands_.ShownPanel()) shown->ListClick();
  });

  picBack->SetBackColor(Qt::black);
  picBack->lower();
  gif1->hide();
  // Every mouse event over the window's controls, the panels' included, runs the hover feedback.
  mouse_->Watch(this);
  // The panels already exist here, made in the initializer list, so their controls are watched
  // too; a control created later is not.
  for (QWidget* control : findChildren<QWidget*>()) mouse_->Watch(control);

  tmrMouse.setInterval(100);
  connect(&tmrMouse, &QTimer::timeout, this, [this] { TrackLeaveAll(); });
  // A family that has just loaded its pictures starts the timer, so its hover state is checked
  // again without waiting for a mouse event.
  for (ButtonFamily* family : HoverFamilies())
    connect(family, &ButtonFamily::loaded, this, [this] { WakeMouseTimer(); });
}

frmMain::~frmMain() {
  // The shell's pointers lead into soundOutput_, which is destroyed after this body runs; clearing
  // them keeps no dangling device in the shell.
  if (!soundOutput_) return;
  shell_.services.sound = nullptr;
  shell_.services.media = nullptr;
}

MediaDevice* frmMain::MMControl1() const { return shell_.services.media; }

Panel* frmMain::PanelOf(Owner owner) const {
  for (const auto& panel : panels_) {
    if (panel->Id() == owner) return panel.get();
  }
  return nullptr;
}

std::vector<ButtonFamily*> frmMain::HoverFamilies() const {
  std::vector<ButtonFamily*> families = {picBut, area_->driveBut, area_->progBut};
  for (const auto& panel : panels_) {
    for (ButtonFamily* family : panel->HoverFamilies()) families.push_back(family);
  }
  return families;
}

void frmMain::Track(const std::function<void(ButtonFamily&, QPoint)>& track,
                    const std::function<void(const AnimatedButtons&, QPoint)>& trackAnimated) {
  // Without a cursor service nothing is tracked, so the timer is never stopped from here.
  if (shell_.services.cursor == nullptr) return;
  const QPoint pointer = shell_.services.cursor->CursorPos();
  track(*picBut, pointer);
  track(*area_->driveBut, pointer);
  track(*area_->progBut, pointer);
  trackAnimated(area_->AnimatedButtonFamily(), pointer);
  for (const auto& panel : panels_) {
    for (ButtonFamily* family : panel->HoverFamilies()) track(*family, pointer);
  }
}

// At rest means no family is still changing and no animated button is lit by the pointer.
bool frmMain::AllAtRest() const {
  const std::vector<ButtonFamily*> families = HoverFamilies();
  return std::ranges::all_of(families, [](const ButtonFamily* family) { return family->AllAtRest(); }) &&
         !AnyLitByPointer(area_->AnimatedButtonFamily());
}

void frmMain::WakeMouseTimer() {
  if (!tmrMouse.isActive()) tmrMouse.start();
}

void frmMain::TrackHoverAll() {
  Track([](ButtonFamily& family, QPoint pointer) { family.TrackHover(pointer); }, &TrackAnimatedHover);
  // While anything is still changing, the timer keeps ticking so the leave tracking can finish it.
  if (!AllAtRest()) WakeMouseTimer();
}

void frmMain::TrackLeaveAll() {
  Track([](ButtonFamily& family, QPoint pointer) { family.TrackLeave(pointer); }, &TrackAnimatedLeave);
  if (AllAtRest()) tmrMouse.stop();
}

bool frmMain::Load() {
  // On failure the window is never shown and the caller ends the program.
  if (!StartUp(shell_, *this, commandLine_)) return false;
  show();
  // The shell is the desktop: it takes the keyboard itself, with or without a window manager, and
  // the first Tab goes to the first desktop button.
  activateWindow();
  setFocus();
  AfterFirstFrame(*this, [this] { FirstFrameShown(); });
  return true;
}

// What the desktop's first frame need not wait for: the panels' own start (the organizer reads its
// week then) and the sound stack.
void frmMain::FirstFrameShown() {
  for (const auto& panel : panels_) panel->Start();
  soundOutput_ = OpenSoundOutput(shell_);
  if (MediaDevice* media = MMControl1()) media->SetNotify([this] { MMControl1_Notify(); });
  PlayStartSounds(shell_);
  started_ = true;
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  // Escape switches panels and does not reach the focused control.
  if (event->key() == Qt::Key_Escape) {
    commands_.SwitchPanel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmMain::MMControl1_Notify() {
  MediaDevice* media = MMControl1();
  // Acts only when the open device has played to its end: then it stops, goes back and plays
  // again, so the media loops.
  if (media == nullptr || !media->IsOpen() || media->Position() != media->Length()) return;
  media->Stop();
  media->Prev();
  media->Play();
}

}  // namespace orvax
