#pragma once
// Filling any screen: the theme's layout of the nearest shape is scaled up (or, on a screen smaller
// than every layout, down) by Qt's device-pixel scaling, keeping its proportions, centred with black
// bars where the shapes differ. Layout coordinates stay what the theme says; only the drawing is
// scaled.

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "platform/ScreenService.h"

namespace orvax {

struct ScreenFit {
  QSize layout;  // one of the theme's layout screens
  double scale;  // device pixels per layout pixel
  QRect window;  // where the layout sits, in the scaled (logical) screen's coordinates
  QSize screen;  // the scaled screen
  QSize pixels;  // the real screen, in device pixels
};

// The fit for a screen of `pixels` device pixels among `layouts`: of the layouts whose shape is
// nearest the screen's, the largest that fits (else the smallest). A screen that holds the layout
// two or more times over, losing at most a tenth of its width or height, takes a whole factor, so
// that pictures stay crisp.
ScreenFit FitScreen(const QSize& pixels, const std::vector<QSize>& layouts);

// The layout screens of the theme that startup.ini in `programDir` chooses (Default when none):
// the three every theme has, and the wide ones whose layout file is there.
std::vector<QSize> ThemeLayoutScreens(const QString& programDir);

// Whether the shell fills the screen: --fit given, or "screen=fit" in [GENERAL] of startup.ini in
// the program folder; without a screen key, a per-user program folder fits and another does not.
bool FitRequested(bool fitOption, const QString& programDir, bool perUserFolder);

// The screen as the shell sees it when fitting: the layout's size, with the window's place as its
// work area.
class FittedScreen : public ScreenService {
 public:
  explicit FittedScreen(const ScreenFit& fit) : fit_(fit) {}
  QSize ScreenSize() const override { return fit_.layout; }
  QRect WorkArea() const override { return QRect(QPoint(), fit_.layout); }
  QPoint LayoutOrigin() const override { return fit_.window.topLeft(); }
  QSize DevicePixels() const override { return fit_.pixels; }

 private:
  ScreenFit fit_;
};

}  // namespace orvax
