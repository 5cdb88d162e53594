/*
 * Picks one of the theme's layout screens for a real screen and the factor that scales it, then
 * derives the logical screen and the centred place of the layout. ChooseLayout keeps the layouts
 * of the nearest shape and takes the largest that fits. Scale chooses a whole or a fractional
 * factor, and FitScreen combines both. ThemeLayoutScreens and FitRequested read startup.ini
 * through StartupValue.
 */
#include "app/ScreenFit.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ini/IniStore.h"
#include "platform/PathResolver.h"
#include "shell/StartupKeys.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// 1366x768 and 1920x1080 are both "16:9" to a user; their shapes differ by less than this.
constexpr double kSameShape = 0.03;
// A whole factor is taken when it leaves at most this share of the screen unused.
constexpr double kWholeFactorLoss = 0.1;

// The absolute log of the ratio of the two aspect ratios, which is 0 for equal shapes and the same
// either way round. 1366x768 against 1920x1080 gives about 0.0005, and 4:3 against 16:9 about
// 0.29.
double ShapeDistance(const QSize& a, const QSize& b) {
  return std::abs(std::log((double(a.width()) / a.height()) / (double(b.width()) / b.height())));
}

bool Fits(const QSize& layout, const QSize& pixels) {
  return layout.width() <= pixels.width() && layout.height() <= pixels.height();
}

QSize ChooseLayout(const QSize& pixels, const std::vector<QSize>& layouts) {
  double nearest = INFINITY;
  for (const QSize& layout : layouts) nearest = std::min(nearest, ShapeDistance(layout, pixels));
  std::vector<QSize> shaped;
  std::ranges::copy_if(layouts, std::back_inserter(shaped),
                       [&](const QSize& layout) { return ShapeDistance(layout, pixels) <= nearest + kSameShape; });
  const auto area = [](const QSize& size) { return qint64(size.width()) * size.height(); };
  // Sorted by area, smallest first, so the last layout that fits is the largest; when none fits,
  // the smallest stays chosen. The area is 64-bit, so a product of large sides does not overflow.
  std::ranges::sort(shaped, {}, area);
  QSize chosen = shaped.front();
  for (const QSize& layout : shaped) {
    if (Fits(layout, pixels)) chosen = layout;
  }
  return chosen;
}

double Scale(const QSize& pixels, const QSize& layout) {
  const double scale = std::min(double(pixels.width()) / layout.width(), double(pixels.height()) / layout.height());
  const double whole = std::floor(scale + 1e-9);
  // For 2800x1600 on a 1280x720 layout the scale is 2.1875; the whole factor 2 gives 2 / 2.1875 =
  // 0.914, which is at least 0.9, so 2 is taken. On 1600x900 the scale 1.25 has whole factor 1 and
  // stays 1.25.
  return whole >= 2 && whole / scale >= 1 - kWholeFactorLoss ? whole : scale;
}

QString StartupValue(const QString& programDir, const QString& key) {
  IniStore store;
  QString value;
  const QString startup = ResolvePath(QDir(programDir).filePath(QStringLiteral("startup.ini")));
  return store.Read(startup, QLatin1String(startup_keys::kSection), key, value) == IniStore::Status::Ok
             ? value.trimmed()
             : QString();
}

}  // namespace

ScreenFit FitScreen(const QSize& pixels, const std::vector<QSize>& layouts) {
  const QSize layout = ChooseLayout(pixels, layouts);
  const double scale = Scale(pixels, layout);
  // Qt rounds the scaled screen down; the bars split what is left. The nudge keeps a side that
  // the layout fills exactly from losing a pixel to rounding.
  const auto logical = [scale](int device) { return static_cast<int>(std::floor(device / scale + 1e-6)); };
  const QSize screen(logical(pixels.width()), logical(pixels.height()));
  // For 1920x1200 on 1280x720, scale 1.5 gives a 1280x800 screen and origin (0, 40): bars of 40
  // above and below. Dividing by two drops an odd leftover pixel onto the far side.
  const QPoint origin((screen.width() - layout.width()) / 2, (screen.height() - layout.height()) / 2);
  return {layout, scale, QRect(origin, layout), screen, pixels};
}

std::vector<QSize> ThemeLayoutScreens(const QString& programDir) {
  std::vector<QSize> layouts(kLayoutScreens.begin(), kLayoutScreens.end());
  const QString named = StartupValue(programDir, QLatin1String(startup_keys::kTheme));
  const QString theme = named.isEmpty() ? QLatin1String(startup_keys::kDefaultTheme) : ThemeNamed(named);
  for (const QSize& wide : kWideLayoutScreens) {
    const QString file = QStringLiteral("Themes/%1%2.ini").arg(theme).arg(wide.width());
    if (QFileInfo(ResolvePath(QDir(programDir).filePath(file))).isFile()) layouts.push_back(wide);
  }
  return layouts;
}

bool FitRequested(bool fitOption, const QString& programDir, bool perUserFolder) {
  if (fitOption) return true;
  const QString screen = StartupValue(programDir, QLatin1String(startup_keys::kScreen));
  // A missing, unreadable or blank key falls back to the kind of folder. Any value but fit, in any
  // case, means no fit.
  if (screen.isEmpty()) return perUserFolder;
  return screen.compare(QStringLiteral("fit"), Qt::CaseInsensitive) == 0;
}

}  // namespace orvax
