// The movie control on a running event loop: what it shows after Open, Play, ShowFrame, Stop and
// Close. Waits are generous and only bound how long a broken control can hang the test.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <vector>

#include "AviWriter.h"
#include "support/TempDir.h"
#include "widgets/MovieControl.h"

namespace orvax {
namespace {

using testing::TempDir;

// This bounds every WaitUntil; a working control finishes each wait long before it.
constexpr int kPatienceMs = 20000;
// Each frame has its own colour, so one painted pixel tells which frame is on screen. kFrames must
// match the size of this array.
const QRgb kFrameColours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
constexpr int kFrames = 4;
constexpr int kFrameSide = 8;

// Polls `done`, running queued events for up to 10 ms between checks so the control's timers fire
// on this thread. Returns false once kPatienceMs has passed.
bool WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kPatienceMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Stops the loop from spinning when no events are waiting.
    QThread::msleep(1);
  }
  return true;
}

// A movie of four plain-coloured frames at 50 frames a second, and a control to play it.
class MovieControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<QImage> frames;
    for (QRgb colour : kFrameColours) {
      QImage frame(kFrameSide, kFrameSide, QImage::Format_RGB32);
      frame.fill(colour);
      frames.push_back(frame);
    }
    // At 50 frames a second each frame lasts 20 ms, so two whole loops take about 160 ms.
    ASSERT_TRUE(WriteAviFile(MoviePath(), frames, 50));
    // The control is three frames wide and high, so there is room beside the 8 by 8 frame to show
    // whether it is stretched.
    control_.resize(3 * kFrameSide, 3 * kFrameSide);
    // Records every frame index the control reports, in order.
    QObject::connect(&control_, &MovieControl::frameShown, [this](int frame) { shown_.push_back(frame); });
  }

  QString MoviePath() const { return dir_.Path("lights.avi"); }

  // The colour the control paints at a point of itself.
  QRgb PaintedAt(int x, int y) { return control_.grab().toImage().pixel(x, y); }

  void ExpectShowing(int frame) {
    EXPECT_EQ(control_.CurrentFrame(), frame);
    EXPECT_EQ(QColor(PaintedAt(0, 0)), QColor(kFrameColours[frame])) << "frame " << frame;
  }

  TempDir dir_;
  MovieControl control_;
  std::vector<int> shown_;
};

TEST_F(MovieControlTest, OpenShowsTheFirstFrameAtTheTopLeft) {
  ASSERT_TRUE(control_.Open(MoviePath()));
  EXPECT_EQ(control_.FrameCount(), kFrames);
  EXPECT_FALSE(control_.IsPlaying());
  ExpectShowing(0);
  // Pixel (7, 7) is the frame's last corner, while (10, 10) lies outside the frame.
  EXPECT_EQ(QColor(PaintedAt(kFrameSide - 1, kFrameSide - 1)), QColor(kFrameColours[0]));
  EXPECT_NE(QColor(PaintedAt(kFrameSide + 2, kFrameSide + 2)), QColor(kFrameColours[0]))
      << "the frame is not stretched";
}

TEST_F(MovieControlTest, WhatIsNoMovieOpensNothing) {
  TempDir other;
  other.Write("junk.avi", "RIFF junk, not a movie");
  ASSERT_TRUE(control_.Open(MoviePath()));
  // The three files are one that is missing, one that is not a movie, and an empty name. Each
  // failed Open also drops the movie that was open before it.
  for (const QString& file : {other.Path("missing.avi"), other.Path("junk.avi"), other.Path("")}) {
    EXPECT_FALSE(control_.Open(file)) << file.toStdString();
    EXPECT_EQ(control_.FrameCount(), 0);
    EXPECT_EQ(control_.CurrentFrame(), -1);
    EXPECT_FALSE(control_.IsPlaying());
    EXPECT_TRUE(control_.pixmap().isNull()) << "the movie opened before is still shown";
  }
  // With nothing open, neither call may start playing.
  control_.Play(0, -1, true);
  control_.ShowFrame(0);
  EXPECT_FALSE(control_.IsPlaying());
}

TEST_F(MovieControlTest, AutoPlayLoopsThroughEveryFrame) {
  control_.SetAutoPlay(true);
  ASSERT_TRUE(control_.Open(MoviePath()));
  EXPECT_TRUE(control_.IsPlaying());
  // Nine reports cover two whole loops and the wrap back to frame 0; step i must show i % 4.
  ASSERT_TRUE(WaitUntil([&] { return shown_.size() >= 2 * kFrames + 1; }));
  for (size_t i = 0; i < shown_.size(); ++i) EXPECT_EQ(shown_[i], int(i % kFrames)) << "step " << i;
  EXPECT_TRUE(control_.IsPlaying());
}

TEST_F(MovieControlTest, PlayingARangeOnceStopsOnItsLastFrame) {
  ASSERT_TRUE(control_.Open(MoviePath()));
  shown_.clear();
  // The arguments are the first frame, the last frame and whether to loop.
  control_.Play(1, 2, false);
  ASSERT_TRUE(WaitUntil([&] { return !control_.IsPlaying(); }));
  EXPECT_EQ(shown_, (std::vector<int>{1, 2}));
  ExpectShowing(2);
}

TEST_F(MovieControlTest, PlayingARangeInALoopStaysInsideIt) {
  ASSERT_TRUE(control_.Open(MoviePath()));
  shown_.clear();
  // The end of 99 is held at frame 3, so the loop runs 2, 3, 2, 3.
  control_.Play(2, 99, true);  // past the end: up to the last frame
  ASSERT_TRUE(WaitUntil([&] { return shown_.size() >= 5; }));
  EXPECT_EQ(std::vector<int>(shown_.begin(), shown_.begin() + 5), (std::vector<int>{2, 3, 2, 3, 2}));
}

TEST_F(MovieControlTest, ShowFrameAndStopHoldThePicture) {
  control_.SetAutoPlay(true);
  ASSERT_TRUE(control_.Open(MoviePath()));
  // Showing one frame also stops the play that autoplay started.
  control_.ShowFrame(3);
  EXPECT_FALSE(control_.IsPlaying());
  ExpectShowing(3);
  control_.ShowFrame(kFrames);  // outside the movie: ignored
  ExpectShowing(3);

  control_.Play(0, -1, true);
  // Waits until play has moved on to frame 1, so Stop lands while the movie is running.
  ASSERT_TRUE(WaitUntil([&] { return control_.CurrentFrame() == 1; }));
  control_.Stop();
  const size_t shownAtStop = shown_.size();
  const int frameAtStop = control_.CurrentFrame();
  QElapsedTimer clock;
  clock.start();
  WaitUntil([&] { return clock.elapsed() > 200; });  // ten frame times
  EXPECT_EQ(shown_.size(), shownAtStop);
  ExpectShowing(frameAtStop);
}

TEST_F(MovieControlTest, CloseShowsNothing) {
  control_.SetAutoPlay(true);
  ASSERT_TRUE(control_.Open(MoviePath()));
  // Closes while autoplay is running; the checks below show play stops as well.
  control_.Close();
  EXPECT_FALSE(control_.IsPlaying());
  EXPECT_EQ(control_.FrameCount(), 0);
  EXPECT_EQ(control_.CurrentFrame(), -1);
  EXPECT_TRUE(control_.pixmap().isNull());
}

}  // namespace
}  // namespace orvax
