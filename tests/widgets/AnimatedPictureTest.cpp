// What an animation shows over the picture beneath it: a frame that covers the control with no
// transparent pixel is painted alone, and everywhere else the picture beneath must still show. A
// window's first frame may show the animation's first frame as kept from an earlier start, the
// animation itself coming right after.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QThreadPool>
#include <QWidget>
#include <string>

#include "support/TempDir.h"
#include "widgets/PictureBox.h"
#include "widgets/PictureCache.h"

namespace orvax {
namespace {

const QRgb kBeneath = qRgb(1, 2, 3);
const QRgb kFrameRed = qRgb(255, 0, 0);
const QRgb kFrameGreen = qRgb(0, 255, 0);

// A 1x1 GIF of one pixel, red unless told; `transparent` makes that colour the transparent one.
std::string OnePixelGif(bool transparent, const std::string& rgb = std::string("\xff\x00\x00", 3)) {
  using namespace std::string_literals;
  const std::string control = transparent ? "!\xF9\x04\x01\x00\x00\x00\x00"s : ""s;
  return "GIF89a\x01\x00\x01\x00\x80\x00\x00"s + rgb + "\x00\x00\x00"s + control +
         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;"s;
}

// The colour of the pixel at `at` as the screen shows it: a grab of the widget would paint what
// lies beneath regardless.
QString ShownColour(QWidget& window, QPoint at) {
  return QColor(window.screen()->grabWindow(window.winId()).toImage().pixel(at)).name();
}

TEST(AnimatedPicture, ShowsWhatLiesBeneathWhereTheFrameDoesNot) {
  const struct {
    const char* name;
    bool transparent;
    QSize control;
    QPoint probe;
    QRgb expected;
  } cases[] = {
      {"opaque frame covering the control", false, {1, 1}, {0, 0}, kFrameRed},
      {"transparent pixel", true, {1, 1}, {0, 0}, kBeneath},
      {"control larger than the frame, on the frame", false, {3, 3}, {0, 0}, kFrameRed},
      {"control larger than the frame, beside it", false, {3, 3}, {2, 2}, kBeneath},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    const QString file = dir.Path(QStringLiteral("pixel.gif"));
    dir.Write(QStringLiteral("pixel.gif"), OnePixelGif(c.transparent));
    QWidget beneath;
    beneath.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(kBeneath));
    beneath.setPalette(palette);
    beneath.resize(4, 4);
    AnimatedPicture picture(&beneath);
    picture.setGeometry(QRect(QPoint(0, 0), c.control));
    picture.LoadAnimation(file);
    beneath.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownColour(beneath, c.probe), QColor(c.expected).name()) << c.name;
  }
}

class AnimationAfterFirstFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    KeepDecodedPicturesIn(store.Path(QString()), 1 << 20);
    dir.Write(QStringLiteral("red.gif"), OnePixelGif(false));
    dir.Write(QStringLiteral("green.gif"), OnePixelGif(false, std::string("\x00\xff\x00", 3)));
    window.resize(4, 4);
    picture.setGeometry(0, 0, 1, 1);
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    KeepNoDecodedPictures();
  }

  // Shows the window, lets what waits for its first frame run, then what that changed paint.
  void ShowFirstFrame() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  testing::TempDir dir;
  testing::TempDir store;
  const QString red = dir.Path(QStringLiteral("red.gif"));
  QWidget window;
  AnimatedPicture picture{&window};
};

TEST_F(AnimationAfterFirstFrame, WithNothingKeptItPlaysAtOnceAndKeepsItsFirstFrame) {
  picture.LoadAnimationAfterFirstFrame(red);
  EXPECT_NE(picture.Movie(), nullptr);
  QThreadPool::globalInstance()->waitForDone();  // the store is written on a worker
  const std::optional<QImage> kept = KeptFirstFrame(red).Find();
  ASSERT_TRUE(kept);
  EXPECT_EQ(QColor(kept->pixel(0, 0)).name(), QColor(kFrameRed).name());
}

TEST_F(AnimationAfterFirstFrame, AKeptFrameShowsFirstAndTheAnimationRightAfterTheFirstFrame) {
  // Kept differently from the file's own frame, to tell which of the two shows.
  QImage kept(1, 1, QImage::Format_RGB32);
  kept.fill(kFrameGreen);
  KeptFirstFrame(red).Keep(kept);
  QThreadPool::globalInstance()->waitForDone();
  picture.LoadAnimationAfterFirstFrame(red);
  EXPECT_EQ(picture.Movie(), nullptr) << "no reader before the first frame";
  EXPECT_EQ(QColor(picture.grab().toImage().pixel(0, 0)).name(), QColor(kFrameGreen).name());
  ShowFirstFrame();
  ASSERT_NE(picture.Movie(), nullptr);
  EXPECT_EQ(ShownColour(window, {0, 0}), QColor(kFrameRed).name());
}

TEST_F(AnimationAfterFirstFrame, AnAnimationLoadedMeanwhileStays) {
  picture.LoadAnimationAfterFirstFrame(red);  // keeps red's frame
  QThreadPool::globalInstance()->waitForDone();
  AnimatedPicture later(&window);
  later.setGeometry(0, 0, 1, 1);
  later.LoadAnimationAfterFirstFrame(red);
  later.LoadAnimation(dir.Path(QStringLiteral("green.gif")));
  picture.hide();
  ShowFirstFrame();
  EXPECT_EQ(ShownColour(window, {0, 0}), QColor(kFrameGreen).name());
}

}  // namespace
}  // namespace orvax
