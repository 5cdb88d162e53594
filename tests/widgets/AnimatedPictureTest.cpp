// What an animation shows over the picture beneath it: a frame that covers the control with no
// transparent pixel is painted alone, and everywhere else the picture beneath must still show.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "support/TempDir.h"
#include "widgets/PictureBox.h"

namespace orvax {
namespace {

const QRgb kBeneath = qRgb(1, 2, 3);
const QRgb kFrameRed = qRgb(255, 0, 0);

// A 1x1 GIF of one red pixel; `transparent` makes red the transparent colour.
std::string OnePixelGif(bool transparent) {
  using namespace std::string_literals;
  const std::string control = transparent ? "!\xF9\x04\x01\x00\x00\x00\x00"s : ""s;
  return "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"s + control +
         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;"s;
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
    // As the screen shows it: a grab of the widget would paint what lies beneath regardless.
    beneath.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath));
    QCoreApplication::processEvents();
    const QImage shown = beneath.screen()->grabWindow(beneath.winId()).toImage();
    EXPECT_EQ(QColor(shown.pixel(c.probe)).name(), QColor(c.expected).name()) << c.name;
  }
}

}  // namespace
}  // namespace orvax
