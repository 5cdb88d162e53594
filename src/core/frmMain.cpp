#include "core/frmMain.h"

#include "core/Shell.h"
#include "core/mod_Init.h"
#include "platform/Sound.h"

namespace orvax {

frmMain::frmMain(Shell& shell, QString commandLine)
    : picBack(new PictureBox(this)),
      gif1(new AnimatedPicture(this)),
      picProg(new PictureBox(this)),
      cmdfake(new QPushButton(this)),
      shell_(shell),
      commandLine_(std::move(commandLine)) {
  setWindowFlags(Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("frmMain"));
  for (PictureBox*& button : picBut) {
    button = new PictureBox(this);
    button->hide();
  }
  gif1->hide();
  // The program area slides over the desktop.
  picBack->lower();
  picProg->raise();
  tmrMouse.setInterval(100);
  tmrAgenda.setInterval(500);
  if (MediaDevice* media = MMControl1()) media->SetNotify([this] { MMControl1_Notify(); });
}

MediaDevice* frmMain::MMControl1() const { return shell_.services.media; }

bool frmMain::Load() {
  picBack->SetBackColor(Qt::black);
  picProg->SetBackColor(Qt::black);
  if (!StartUp(shell_, *this, commandLine_)) return false;
  show();
  tmrAgenda.start();
  tmrMouse.start();
  return true;
}

void frmMain::MMControl1_Notify() {
  MediaDevice* media = MMControl1();
  if (media == nullptr || !media->IsOpen() || media->Position() != media->Length()) return;
  media->Stop();
  media->Prev();
  media->Play();
}

}  // namespace orvax
