// Any screen: the theme's layout nearest its shape, scaled to fill it, centred between black bars;
// a whole factor on screens that hold a layout twice over.

#include <gtest/gtest.h>

#include <QDir>

#include "app/ScreenFit.h"
#include "skin/Theme.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

const std::vector<QSize> kFourThree(kLayoutScreens.begin(), kLayoutScreens.end());
const std::vector<QSize> kEvery = [] {
  std::vector<QSize> layouts = kFourThree;
  layouts.insert(layouts.end(), kWideLayoutScreens.begin(), kWideLayoutScreens.end());
  return layouts;
}();

TEST(ScreenFitTest, NearestShapeThenLargestThatFits) {
  const struct {
    const std::vector<QSize>& layouts;
    QSize pixels;
    QSize layout;
    double scale;
    QRect window;
  } cases[] = {
      {kFourThree, {1920, 1080}, {1152, 864}, 1.25, {192, 0, 1152, 864}},          // bars left and right
      {kFourThree, {1280, 1024}, {1152, 864}, 1280.0 / 1152, {0, 28, 1152, 864}},  // bars above and below
      {kFourThree, {2560, 1440}, {1152, 864}, 1440.0 / 864, {192, 0, 1152, 864}},
      {kFourThree, {1024, 768}, {1024, 768}, 1.0, {0, 0, 1024, 768}},  // a layout's own screen stays as it is
      {kFourThree, {1100, 900}, {1024, 768}, 1100.0 / 1024, {0, 34, 1024, 768}},
      {kFourThree, {640, 480}, {800, 600}, 0.8, {0, 0, 800, 600}},  // smaller than every layout: scaled down
      // A whole factor would leave a fifth of the height unused: the screen is filled instead.
      {kFourThree, {3840, 2160}, {1152, 864}, 2.5, {192, 0, 1152, 864}},
      {kFourThree, {2400, 1800}, {1152, 864}, 2.0, {24, 18, 1152, 864}},  // crisp, a sliver of bars
      {kEvery, {1920, 1080}, {1920, 1080}, 1.0, {0, 0, 1920, 1080}},
      {kEvery, {1366, 768}, {1366, 768}, 1.0, {0, 0, 1366, 768}},
      {kEvery, {3840, 2160}, {1920, 1080}, 2.0, {0, 0, 1920, 1080}},  // HiDPI: twice the size
      {kEvery, {2560, 1440}, {1920, 1080}, 2560.0 / 1920, {0, 0, 1920, 1080}},
      {kEvery, {1600, 900}, {1366, 768}, 1600.0 / 1366, {0, 0, 1366, 768}},
      {kEvery, {2560, 1600}, {1280, 800}, 2.0, {0, 0, 1280, 800}},
      {kEvery, {1024, 768}, {1024, 768}, 1.0, {0, 0, 1024, 768}},
      // Only a larger layout of the screen's shape: it is scaled down rather than a 4:3 one taken.
      {std::vector<QSize>{{1024, 768}, {1920, 1080}}, {1280, 720}, {1920, 1080}, 1280.0 / 1920, {0, 0, 1920, 1080}},
  };
  for (const auto& c : cases) {
    const ScreenFit fit = FitScreen(c.pixels, c.layouts);
    const std::string name = std::to_string(c.pixels.width()) + "x" + std::to_string(c.pixels.height()) + " of " +
                             std::to_string(c.layouts.size()) + " layouts";
    EXPECT_EQ(fit.layout, c.layout) << name;
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << name;
    EXPECT_EQ(fit.window, c.window) << name;
    EXPECT_EQ(fit.pixels, c.pixels) << name;
    EXPECT_LE(fit.layout.width() * fit.scale, c.pixels.width() + 1e-9) << name;
    EXPECT_LE(fit.layout.height() * fit.scale, c.pixels.height() + 1e-9) << name;
  }
}

TEST(ScreenFitTest, WideLayoutsAreTheThemesWhoseFilesAreThere) {
  testing::TempDir dir;
  EXPECT_EQ(ThemeLayoutScreens(dir.Path("")), kFourThree);
  ASSERT_TRUE(QDir(dir.Path("")).mkpath(QStringLiteral("Themes")));
  dir.Write("Themes/Default1920.ini", "[GENERAL]\n");
  std::vector<QSize> expected = kFourThree;
  expected.push_back({1920, 1080});
  EXPECT_EQ(ThemeLayoutScreens(dir.Path("")), expected);
  // The theme startup.ini names, its file found under any letter case.
  dir.Write("startup.ini", "[GENERAL]\ntheme=Night\n");
  dir.Write("Themes/NIGHT1366.ini", "[GENERAL]\n");
  expected.back() = {1366, 768};
  EXPECT_EQ(ThemeLayoutScreens(dir.Path("")), expected);
}

TEST(ScreenFitTest, AskedForByOptionStartupKeyOrThePerUserFolder) {
  testing::TempDir dir;
  EXPECT_FALSE(FitRequested(false, dir.Path(""), false));
  EXPECT_TRUE(FitRequested(true, dir.Path(""), false));
  EXPECT_TRUE(FitRequested(false, dir.Path(""), true));  // the installed shell never refuses a screen
  dir.Write("startup.ini", "[general]\nScreen = FIT\n");
  EXPECT_TRUE(FitRequested(false, dir.Path(""), false));
  dir.Write("startup.ini", "[GENERAL]\nscreen=1024x768\n");
  EXPECT_FALSE(FitRequested(false, dir.Path(""), false));
  EXPECT_FALSE(FitRequested(false, dir.Path(""), true));  // a screen the user named is kept
}

}  // namespace
}  // namespace orvax
