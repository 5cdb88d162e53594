// Any screen: the largest layout that fits, scaled to fill it, centred between black bars.

#include <gtest/gtest.h>

#include "app/ScreenFit.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

TEST(ScreenFitTest, LargestLayoutThatFitsFillsTheScreen) {
  const struct {
    QSize pixels;
    QSize layout;
    double scale;
    QRect window;
  } cases[] = {
      {{1920, 1080}, {1152, 864}, 1.25, {192, 0, 1152, 864}},          // bars left and right
      {{1280, 1024}, {1152, 864}, 1280.0 / 1152, {0, 28, 1152, 864}},  // bars above and below
      {{2560, 1440}, {1152, 864}, 1440.0 / 864, {192, 0, 1152, 864}},
      {{1024, 768}, {1024, 768}, 1.0, {0, 0, 1024, 768}},  // a supported screen stays as it is
      {{1100, 900}, {1024, 768}, 1100.0 / 1024, {0, 34, 1024, 768}},
      {{640, 480}, {800, 600}, 0.8, {0, 0, 800, 600}},  // smaller than every layout: scaled down
  };
  for (const auto& c : cases) {
    const ScreenFit fit = FitScreen(c.pixels);
    EXPECT_EQ(fit.layout, c.layout) << c.pixels.width() << "x" << c.pixels.height();
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.pixels.width() << "x" << c.pixels.height();
    EXPECT_EQ(fit.window, c.window) << c.pixels.width() << "x" << c.pixels.height();
    EXPECT_LE(fit.layout.width() * fit.scale, c.pixels.width() + 1e-9);
    EXPECT_LE(fit.layout.height() * fit.scale, c.pixels.height() + 1e-9);
  }
}

TEST(ScreenFitTest, AskedForByOptionOrStartupKey) {
  testing::TempDir dir;
  EXPECT_FALSE(FitRequested(false, dir.Path("")));
  EXPECT_TRUE(FitRequested(true, dir.Path("")));
  dir.Write("startup.ini", "[general]\nScreen = FIT\n");
  EXPECT_TRUE(FitRequested(false, dir.Path("")));
  dir.Write("startup.ini", "[GENERAL]\nscreen=1024x768\n");
  EXPECT_FALSE(FitRequested(false, dir.Path("")));
}

}  // namespace
}  // namespace orvax
