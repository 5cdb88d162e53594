#include "commands/ProgramArea.h"

#include <QEventLoop>
#include <algorithm>

#include "shell/Shell.h"

namespace orvax {
namespace {

constexpr int kSlideStep = 100;           // pixels: 1500 twips
constexpr int kParkedButtonLeft = -6667;  // -100000 twips

}  // namespace

ProgramArea::ProgramArea(Shell& shell, QWidget& window)
    : QObject(&window),
      picProg(new PictureBox(&window)),
      progBut(new ButtonFamily(shell, shell.PanelButtons, picProg, 21)),
      driveBut(new ButtonFamily(shell, shell.DriveButtons, picProg, 26)),
      picHiLi(new PictureBox(picProg)),
      lstHiLi(new MultiLineList(picHiLi)),
      txtInput(new InputFamily(picProg, 1)),
      lstBox(new ListFamily(picProg, 1)),
      gifProg1(new AnimatedPicture(picProg)),
      gifProg2(new AnimatedPicture(picProg)),
      imgProg1(new PictureBox(picProg)),
      picMeter1(new PictureBox(picProg)),
      txtBox1([this] { return MakeTextBox(); }),
      ListView1(new FileListView(picProg)),
      ListView2(new FileListView(picProg)),
      cmdfake(new QPushButton(&window)),
      shell_(shell),
      window_(window) {
  for (MovieControl*& button : aniButton) {
    button = new MovieControl(picProg);
    button->hide();
  }
  for (MovieControl*& meter : aniMeter) {
    meter = new MovieControl(picProg);
    meter->hide();
  }
  for (QLabel*& label : txtLabel) {
    label = new QLabel(picProg);
    label->hide();
  }
  imgProg1->setAutoFillBackground(false);  // a still picture smaller than its place leaves the panel seen
  ClearSharedControls();
  picHiLi->hide();
  cmdfake->setFocusPolicy(Qt::NoFocus);  // it takes the focus only when a panel parks it there
  // A size of its own, so that showing the window does not measure its (empty) caption: that
  // would load the font database before the first frame.
  cmdfake->resize(1, 1);
  picProg->SetBackColor(Qt::black);
  picProg->hide();
  picProg->raise();  // the area slides over the desktop
}

QPlainTextEdit* ProgramArea::MakeTextBox() {
  auto* box = new QPlainTextEdit(picProg);
  box->hide();
  box->stackUnder(ListView1);  // where it always lay: under the lists, labels and movies
  box->setReadOnly(true);
  box->setFrameShape(QFrame::NoFrame);
  return box;
}

void ProgramArea::Park(const QRect& place) {
  if (place.isValid()) picProg->setGeometry(place);
  const int steps = window_.width() / kSlideStep;
  picProg->move(picProg->x() + kSlideStep * (steps + 1), picProg->y());
  cmdfake->move(kParkedButtonLeft, cmdfake->y());
}

AnimatedButtons ProgramArea::AnimatedButtonFamily() { return {aniButton, &shell_.AniButtonState, picProg}; }

void ProgramArea::ClearProgramArea() {
  TimerProgs.stop();
  progBut->HideAll();
  driveBut->HideAll();
  for (MovieControl* button : aniButton) button->hide();
  for (MovieControl* meter : aniMeter) meter->hide();
  // A panel may set its labels apart (the security editor's text runs down from the top); the
  // next panel's title is placed as on a fresh label.
  for (QLabel* label : txtLabel) {
    label->clear();
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();
  }
  lstHiLi->Clear();
  picHiLi->hide();
  ClearSharedControls();
}

void ProgramArea::ClearSharedControls() {
  for (AnimatedPicture* picture : {gifProg1, gifProg2}) {
    if (QMovie* movie = picture->Movie()) movie->stop();
    picture->hide();
  }
  for (PictureBox* picture : {imgProg1, picMeter1}) {
    picture->clear();
    picture->hide();
  }
  lstBox->HideAll();
  txtInput->HideAll();
  if (QPlainTextEdit* box = txtBox1.IfMade()) {
    box->clear();
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->hide();
  }
  ListView1->hide();
  ListView2->hide();
  if (WebBrowser1) WebBrowser1->hide();
}

// One more step than fits in the window, so "out" is always beyond the right edge.
int SlidePause(int timeAnimations) { return std::clamp(timeAnimations, 0, kLongestSlidePauseMs); }

// Between steps the event loop runs (the window repaints, timers and the pointer are served); the
// GUI thread never sleeps.
void ProgramArea::Slide(int direction) {
  const int steps = window_.width() / kSlideStep + 1;
  for (int step = 0; step < steps; ++step) {
    picProg->move(picProg->x() + direction * kSlideStep, picProg->y());
    if (shell_.PlayAnimations) {
      QEventLoop pause;
      QTimer::singleShot(SlidePause(shell_.TimeAnimations), &pause, &QEventLoop::quit);
      pause.exec();
    }
  }
}

void ProgramArea::SlideIn() {
  if (shell_.PlayAnimations) picProg->show();
  Slide(-1);
  picProg->show();
  picProg->repaint();
}

void ProgramArea::SlideOut() {
  if (!shell_.PlayAnimations) picProg->hide();
  Slide(+1);
  picProg->hide();
}

void ProgramArea::HideGenericPanel() {
  ClearProgramArea();
  SlideOut();
  shell_.CurrentPanel.clear();
}

}  // namespace orvax
