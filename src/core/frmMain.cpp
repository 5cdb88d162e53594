#include "core/frmMain.h"

#include <QEvent>

#include "commands/mod_Actions.h"
#include "core/Shell.h"
#include "core/mod_Init.h"
#include "dialogs/mod_Dialogs.h"
#include "platform/Sound.h"

namespace orvax {

frmMain::frmMain(Shell& shell, QString commandLine)
    : picBack(new PictureBox(this)),
      gif1(new AnimatedPicture(this)),
      picProg(new PictureBox(this)),
      picPADD(new PictureBox(picProg)),
      cmdfake(new QPushButton(this)),
      shell_(shell),
      commandLine_(std::move(commandLine)),
      dialogCommands_(std::make_unique<DialogCommands>(shell, *this)),
      securityCommands_(std::make_unique<SecurityCommands>(shell, *this)) {
  SetCommandOwner(Owner::Dialogs, dialogCommands_.get());
  SetCommandOwner(Owner::Security, securityCommands_.get());
  setWindowFlags(Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("frmMain"));
  for (size_t i = 0; i < picBut.size(); ++i) {
    picBut[i] = new PictureBox(this);
    picBut[i]->hide();
    connect(picBut[i], &PictureBox::clicked, this,
            [this, i] { ClickButton(shell_, *this, shell_.DesktopButtons, static_cast<int>(i)); });
  }
  for (size_t i = 0; i < progBut.size(); ++i) {
    progBut[i] = new PictureBox(picProg);
    progBut[i]->hide();
    connect(progBut[i], &PictureBox::clicked, this,
            [this, i] { ClickButton(shell_, *this, shell_.PanelButtons, static_cast<int>(i)); });
  }
  gif1->hide();
  picPADD->hide();
  picProg->hide();
  // The program area slides over the desktop.
  picBack->lower();
  picProg->raise();

  for (QWidget* control : {static_cast<QWidget*>(picBack), static_cast<QWidget*>(picProg), static_cast<QWidget*>(picPADD)}) {
    WatchMouse(control);
  }
  for (PictureBox* button : picBut) WatchMouse(button);
  for (PictureBox* button : progBut) WatchMouse(button);

  tmrMouse.setInterval(100);
  connect(&tmrMouse, &QTimer::timeout, this, [this] { TrackLeave(shell_, HoverFamilies()); });
  tmrAgenda.setInterval(500);
  if (MediaDevice* media = MMControl1()) media->SetNotify([this] { MMControl1_Notify(); });
}

frmMain::~frmMain() = default;

MediaDevice* frmMain::MMControl1() const { return shell_.services.media; }

CommandOwner* frmMain::CommandOwnerOf(Owner owner) const {
  auto found = commandOwners_.find(owner);
  return found == commandOwners_.end() ? nullptr : found->second;
}

std::vector<HoverFamily> frmMain::HoverFamilies() const {
  return {
      {&shell_.DesktopButtons, {picBut.begin(), picBut.end()}, this},
      {&shell_.PanelButtons, {progBut.begin(), progBut.end()}, picProg},
  };
}

bool frmMain::Load() {
  picBack->SetBackColor(Qt::black);
  picProg->SetBackColor(Qt::black);
  if (!StartUp(shell_, *this, commandLine_)) return false;
  show();
  tmrAgenda.start();
  tmrMouse.start();
  return true;
}

void frmMain::WatchMouse(QWidget* control) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
    TrackHover(shell_, HoverFamilies());
  }
  return QWidget::eventFilter(watched, event);
}

void frmMain::MMControl1_Notify() {
  MediaDevice* media = MMControl1();
  if (media == nullptr || !media->IsOpen() || media->Position() != media->Length()) return;
  media->Stop();
  media->Prev();
  media->Play();
}

}  // namespace orvax
