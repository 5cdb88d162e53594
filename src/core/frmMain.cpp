/*
 * Builds the main window's controls and connects each picture button's click to ClickButton, using
 * its index and the table of its family. It registers the dialogs, security and organizer handlers
 * as command owners, and drives hover tracking from mouse events and leave tracking from the 100
 * ms tmrMouse. Load runs the start-up sequence before the window is shown and the timers start.
 * When a background sound device exists, MMControl1_Notify loops its sound.
 */
#include "core/frmMain.h"

#include <QEvent>

#include "commands/mod_Actions.h"
#include "core/Shell.h"
#include "core/mod_Init.h"
#include "dialogs/mod_Dialogs.h"
#include "panels/organizer/mod_ShowPadd.h"
#include "platform/MultiLineList.h"
#include "platform/Sound.h"

namespace orvax {

frmMain::frmMain(Shell& shell, QString commandLine)
    : picBack(new PictureBox(this)),
      gif1(new AnimatedPicture(this)),
      picProg(new PictureBox(this)),
      picHiLi(new PictureBox(picProg)),
      lstHiLi(new MultiLineList(picHiLi)),
      picPADD(new PictureBox(picProg)),
      cmdfake(new QPushButton(this)),
      shell_(shell),
      commandLine_(std::move(commandLine)),
      mouse_(new MouseWatcher([this] { TrackHoverAll(); }, this)),
      dialogCommands_(std::make_unique<DialogCommands>(shell, *this)),
      securityCommands_(std::make_unique<SecurityCommands>(shell, *this)) {
  SetCommandOwner(Owner::Dialogs, dialogCommands_.get());
  SetCommandOwner(Owner::Security, securityCommands_.get());
  setWindowFlags(Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("frmMain"));
  // Each lambda captures i by value, so every button reports its own index; desktop buttons read
  // DesktopButtons and panel buttons read PanelButtons.
  for (size_t i = 0; i < picBut.size(); ++i) {
    picBut[i] = new PictureBox(this);
    picBut[i]->hide();
    connect(picBut[i], &PictureBox::clicked, this,
            [this, i] { ClickButton(shell_, *this, shell_.DesktopButtons, static_cast<int>(i)); });
  }
  for (size_t i = 0; i < progBut.size(); ++i) {
    // Panel buttons are children of picProg, so they move with the slide.
    progBut[i] = new PictureBox(picProg);
    progBut[i]->hide();
    connect(progBut[i], &PictureBox::clicked, this,
            [this, i] { ClickButton(shell_, *this, shell_.PanelButtons, static_cast<int>(i)); });
  }
  for (MovieControl*& button : aniButton) {
    button = new MovieControl(picProg);
    button->hide();
    WatchMouse(button);
  }
  for (QLabel*& label : txtLabel) {
    label = new QLabel(picProg);
    label->hide();
  }
  gif1->hide();
  picHiLi->hide();
  picPADD->hide();
  // Built after the controls it places itself among.
  organizer_ = std::make_unique<PaddPanel>(shell, *this);
  SetCommandOwner(Owner::Organizer, organizer_.get());
  // A click in the highlight list reaches the organizer only while it is the current panel.
  connect(lstHiLi, &MultiLineList::itemClicked, this, [this] { lstHiLi_Click(); });
  picProg->hide();
  // The program area slides over the desktop.
  picBack->lower();
  picProg->raise();

  for (QWidget* control : {static_cast<QWidget*>(picBack), static_cast<QWidget*>(picProg), static_cast<QWidget*>(picPADD),
                           static_cast<QWidget*>(picHiLi), static_cast<QWidget*>(lstHiLi)}) {
    WatchMouse(control);
  }
  // Only children of picPADD that exist at this point, after the organizer was built, are watched.
  for (QWidget* control : picPADD->findChildren<QWidget*>()) WatchMouse(control);
  for (PictureBox* button : picBut) WatchMouse(button);
  for (PictureBox* button : progBut) WatchMouse(button);

  // Leave tracking runs on this 100 ms timer, while hover tracking runs on mouse events.
  tmrMouse.setInterval(100);
  connect(&tmrMouse, &QTimer::timeout, this, [this] { TrackLeaveAll(); });
  // The agenda ticks every 500 ms, starting only when Load starts the timer.
  tmrAgenda.setInterval(500);
  connect(&tmrAgenda, &QTimer::timeout, this, [this] { organizer_->AgendaTick(); });
  if (MediaDevice* media = MMControl1()) media->SetNotify([this] { MMControl1_Notify(); });
}

frmMain::~frmMain() = default;

MediaDevice* frmMain::MMControl1() const { return shell_.services.media; }

// An unregistered owner gives null, which Forward treats as nothing to do.
CommandOwner* frmMain::CommandOwnerOf(Owner owner) const {
  auto found = commandOwners_.find(owner);
  return found == commandOwners_.end() ? nullptr : found->second;
}

std::vector<HoverFamily> frmMain::MainFamilies() const {
  return {
      {&shell_.DesktopButtons, {picBut.begin(), picBut.end()}, this},
      {&shell_.PanelButtons, {progBut.begin(), progBut.end()}, picProg},
  };
}

std::vector<HoverFamily> frmMain::HoverFamilies() const {
  std::vector<HoverFamily> families = MainFamilies();
  // The organizer's families come after the main window's, which sets the order in which they are
  // visited.
  for (HoverFamily& family : organizer_->HoverFamilies()) families.push_back(std::move(family));
  return families;
}

AnimatedButtons frmMain::AnimatedButtonFamily() { return {aniButton, &shell_.AniButtonState, picProg}; }

// The animated buttons come after the panel's picture buttons and before the organizer's.
void frmMain::TrackHoverAll() {
  TrackHover(shell_, MainFamilies());
  TrackAnimatedHover(shell_, AnimatedButtonFamily());
  TrackHover(shell_, organizer_->HoverFamilies());
}

// Leaves are tracked in the same order as hovers.
void frmMain::TrackLeaveAll() {
  TrackLeave(shell_, MainFamilies());
  TrackAnimatedLeave(shell_, AnimatedButtonFamily());
  TrackLeave(shell_, organizer_->HoverFamilies());
}

void frmMain::lstHiLi_Click() {
  if (shell_.CurrentPanel == u"PADD") organizer_->OverviewClick();
}

bool frmMain::Load() {
  picBack->SetBackColor(Qt::black);
  picProg->SetBackColor(Qt::black);
  // When start-up fails, the window is never shown and neither timer starts.
  if (!StartUp(shell_, *this, commandLine_)) return false;
  // The organizer's week is built before the window first appears.
  organizer_->RebuildWeek();
  show();
  tmrAgenda.start();
  tmrMouse.start();
  return true;
}

void frmMain::MMControl1_Notify() {
  MediaDevice* media = MMControl1();
  // Acts only when the open device stands at its end, for example position 5000 of length 5000; it
  // then stops, steps back with Prev and plays again.
  if (media == nullptr || !media->IsOpen() || media->Position() != media->Length()) return;
  media->Stop();
  media->Prev();
  media->Play();
}

}  // namespace orvax
