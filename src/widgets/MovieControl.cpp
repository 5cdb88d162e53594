/*
 * Shows frames of an AVI movie in a label and advances them with a timer whose interval comes from
 * the movie's frame time; Play sets the range and looping that Advance follows on each tick.
 */
#include "widgets/MovieControl.h"

#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <limits>

namespace orvax {

namespace {

// A frame time below a millisecond would keep the event loop busy drawing frames nobody sees.
std::chrono::milliseconds TimerInterval(qint64 microsecondsPerFrame) {
  // Rounds to the nearest millisecond: 33367 µs gives 33 ms, and 400 µs gives 0, which is raised
  // to 1.
  const qint64 milliseconds = (microsecondsPerFrame + 500) / 1000;
  return std::chrono::milliseconds(std::clamp<qint64>(milliseconds, 1, std::numeric_limits<int>::max()));
}

}  // namespace

MovieControl::MovieControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMouseTracking(true);  // the dialogs check their hover state on every mouse move over them
  connect(&timer_, &QTimer::timeout, this, &MovieControl::Advance);
}

bool MovieControl::Open(const QString& file) {
  Close();
  movie_ = AviMovie::Read(file);
  if (!movie_) return false;
  timer_.setInterval(TimerInterval(movie_->MicrosecondsPerFrame()));
  if (autoPlay_)
    Play(0, -1, true);
  else
    Show(0);
  return true;
}

void MovieControl::Play(int from, int to, bool loop) {
  if (!movie_) return;
  const int last = movie_->FrameCount() - 1;
  firstFrame_ = std::clamp(from, 0, last);
  // With 10 frames, Play(3, 20, false) runs frames 3 to 9; a `to` below `from` is raised to it, so
  // only one frame shows.
  lastFrame_ = to < 0 ? last : std::clamp(to, firstFrame_, last);
  loop_ = loop;
  Show(firstFrame_);
  timer_.start();
}

void MovieControl::ShowFrame(int frame) {
  if (!movie_ || frame < 0 || frame >= movie_->FrameCount()) return;
  Stop();
  Show(frame);
}

void MovieControl::Stop() { timer_.stop(); }

void MovieControl::Close() {
  Stop();
  movie_.reset();
  currentFrame_ = -1;
  clear();
}

void MovieControl::Advance() {
  if (currentFrame_ < lastFrame_)
    Show(currentFrame_ + 1);
  else if (loop_)
    Show(firstFrame_);
  else
    Stop();
}

void MovieControl::Show(int frame) {
  // Show reads movie_ unchecked, so its callers test movie_ and the frame number first.
  setPixmap(QPixmap::fromImage(movie_->Frame(frame)));
  currentFrame_ = frame;
  emit frameShown(frame);
}

}  // namespace orvax
