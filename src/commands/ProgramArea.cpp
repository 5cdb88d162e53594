#include "commands/ProgramArea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "shell/Shell.h"

namespace orvax {
namespace {

constexpr int kSlideStep = 100;           // pixels: 1500 twips
constexpr int kParkedButtonLeft = -6667;  // -100000 twips

}  // namespace

ProgramArea::ProgramArea(Shell& shell, QWidget& window)
    : QObject(&window),
      panelBackground(new PictureBox(&window)),
      panelButtons(new ButtonFamily(shell, shell.PanelButtons, panelBackground, 21)),
      highlightPicture(new PictureBox(panelBackground)),
      highlightList(new MultiLineList(highlightPicture)),
      focusParking(new QPushButton(&window)),
      shell_(shell),
      window_(window) {
  for (MovieControl*& button : animatedButtons) {
    button = new MovieControl(panelBackground);
    button->hide();
  }
  for (QLabel*& label : labels) {
    label = new QLabel(panelBackground);
    label->hide();
  }
  highlightPicture->hide();
  focusParking->setFocusPolicy(Qt::NoFocus);  // it takes the focus only when a panel parks it there
  // A size of its own, so that showing the window does not measure its (empty) caption: that
  // would load the font database before the first frame.
  focusParking->resize(1, 1);
  panelBackground->SetBackColor(Qt::black);
  panelBackground->hide();
  panelBackground->raise();  // the area slides over the desktop
}

QPlainTextEdit* ProgramArea::MakeTextBox() {
  auto* box = new QPlainTextEdit(panelBackground);
  box->hide();
  box->setReadOnly(true);
  box->setFrameShape(QFrame::NoFrame);
  return box;
}

void ProgramArea::ParkFocus() {
  QWidget* focused = QApplication::focusWidget();
  if (qobject_cast<MultiLineList*>(focused) == nullptr && qobject_cast<QAbstractItemView*>(focused) == nullptr)
    focusParking->setFocus();
}

void ProgramArea::Park(const QRect& place) {
  if (place.isValid()) panelBackground->setGeometry(place);
  const int steps = window_.width() / kSlideStep;
  panelBackground->move(panelBackground->x() + kSlideStep * (steps + 1), panelBackground->y());
  focusParking->move(kParkedButtonLeft, focusParking->y());
}

AnimatedButtons ProgramArea::AnimatedButtonFamily() {
  return {animatedButtons, &animatedButtonStates, panelBackground};
}

void ProgramArea::FollowPanelButtons(const ButtonFamily& family) {
  QWidget* previous = (*panelButtons)[panelButtons->Slots() - 1];
  for (int slot = 0; slot < family.Slots(); ++slot) {
    QWidget::setTabOrder(previous, family[slot]);
    previous = family[slot];
  }
}

void ProgramArea::ClearProgramArea() {
  panelButtons->HideAll();
  for (MovieControl* button : animatedButtons) button->hide();
  // A panel may set its labels apart (the security editor's text runs down from the top); the
  // next panel's title is placed as on a fresh label.
  for (QLabel* label : labels) {
    label->clear();
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();
  }
  highlightList->Clear();
  highlightPicture->hide();
}

void HideMovie(AnimatedPicture& picture) {
  if (QMovie* movie = picture.Movie()) movie->stop();
  picture.hide();
}

// One more step than fits in the window, so "out" is always beyond the right edge.
int SlidePause(int timeAnimations) { return std::clamp(timeAnimations, 0, kLongestSlidePauseMs); }

// Between steps the event loop runs (the window repaints, timers and the pointer are served); the
// GUI thread never sleeps.
void ProgramArea::Slide(int direction) {
  const int steps = window_.width() / kSlideStep + 1;
  for (int step = 0; step < steps; ++step) {
    panelBackground->move(panelBackground->x() + direction * kSlideStep, panelBackground->y());
    if (shell_.PlayAnimations) {
      QEventLoop pause;
      QTimer::singleShot(SlidePause(shell_.TimeAnimations), &pause, &QEventLoop::quit);
      pause.exec();
    }
  }
}

void ProgramArea::SlideIn() {
  if (shell_.PlayAnimations) panelBackground->show();
  Slide(-1);
  panelBackground->show();
  panelBackground->repaint();
}

void ProgramArea::SlideOut() {
  if (!shell_.PlayAnimations) panelBackground->hide();
  Slide(+1);
  panelBackground->hide();
}

}  // namespace orvax
