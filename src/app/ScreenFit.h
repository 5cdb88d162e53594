#pragma once
// Filling any screen: the largest layout that fits is scaled up (or, on a screen smaller than every
// layout, down) by Qt's device-pixel scaling, keeping its proportions, centred with black bars where
// the aspect differs. Layout coordinates stay what the theme says; only the drawing is scaled.

#include <QRect>
#include <QSize>
#include <QString>

#include "platform/ScreenService.h"

namespace orvax {

struct ScreenFit {
  QSize layout;  // 800x600, 1024x768 or 1152x864
  double scale;  // device pixels per layout pixel
  QRect window;  // where the layout sits, in the scaled (logical) screen's coordinates
  QSize screen;  // the scaled screen
};

// The fit for a screen of `pixels` device pixels.
ScreenFit FitScreen(const QSize& pixels);

// The --fit option given, or "screen=fit" in [GENERAL] of startup.ini in the program folder.
bool FitRequested(bool fitOption, const QString& programDir);

// The screen as the shell sees it when fitting: the layout's size, with the window's place as its
// work area.
class FittedScreen : public ScreenService {
 public:
  explicit FittedScreen(const ScreenFit& fit) : fit_(fit) {}
  QSize ScreenSize() const override { return fit_.layout; }
  QRect WorkArea() const override { return QRect(QPoint(), fit_.layout); }
  QPoint LayoutOrigin() const override { return fit_.window.topLeft(); }

 private:
  ScreenFit fit_;
};

}  // namespace orvax
