#include "app/ScreenFit.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "ini/IniStore.h"

namespace orvax {
namespace {

constexpr QSize kLayouts[] = {{800, 600}, {1024, 768}, {1152, 864}};

}  // namespace

ScreenFit FitScreen(const QSize& pixels) {
  QSize layout = kLayouts[0];
  for (const QSize& candidate : kLayouts) {
    if (candidate.width() <= pixels.width() && candidate.height() <= pixels.height()) layout = candidate;
  }
  const double scale = std::min(double(pixels.width()) / layout.width(), double(pixels.height()) / layout.height());
  // Qt rounds the scaled screen down; the bars split what is left. The nudge keeps a side that
  // the layout fills exactly from losing a pixel to rounding.
  const auto logical = [scale](int device) { return static_cast<int>(std::floor(device / scale + 1e-6)); };
  const QSize screen(logical(pixels.width()), logical(pixels.height()));
  const QPoint origin((screen.width() - layout.width()) / 2, (screen.height() - layout.height()) / 2);
  return {layout, scale, QRect(origin, layout), screen};
}

bool FitRequested(bool fitOption, const QString& programDir) {
  if (fitOption) return true;
  IniStore store;
  QString value;
  const QString startup = QDir(programDir).filePath(QStringLiteral("startup.ini"));
  return store.Read(startup, QStringLiteral("GENERAL"), QStringLiteral("screen"), value) == IniStore::Status::Ok &&
         value.trimmed().compare(QStringLiteral("fit"), Qt::CaseInsensitive) == 0;
}

}  // namespace orvax
