/*
 * Draws the browser's busy movie. BusyMovie asks SweepFrame for twenty frames, each a
 * conical-gradient sweep turned a further 18 degrees clockwise. The sweep sits inside a ring of
 * twelve ticks with a small readout dot at the centre.
 */
#include "BrowserPictures.h"

#include <QConicalGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace orvax::theme {

namespace {

constexpr int kSweepFrames = 20;
constexpr int kSweepDelayCentiseconds = 6;
constexpr int kTicks = 12;

QImage SweepFrame(const QSize& size, const QColor& accent, int frame) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const double radius = std::min(size.width(), size.height()) * 0.44;
  // Qt's angles run anticlockwise from three o'clock; the sweep starts at twelve and turns clockwise.
  const double angle = 90.0 - 360.0 * frame / kSweepFrames;
  // The gradient is brightest at its start angle and fades over the next 30% of a turn
  // anticlockwise, so the trail lags behind the clockwise sweep. From 0.31 onwards it is plain
  // black.
  QConicalGradient trail(centre, angle);
  trail.setColorAt(0.0, Lit(accent));
  trail.setColorAt(0.02, Scaled(accent, 0.8));
  trail.setColorAt(0.3, Scaled(accent, 0.12));
  trail.setColorAt(0.31, kConsoleBlack);
  trail.setColorAt(1.0, kConsoleBlack);
  painter.setPen(Qt::NoPen);
  painter.setBrush(trail);
  painter.drawEllipse(centre, radius * 0.8, radius * 0.8);
  // The tick width is at least one pixel and also serves as the radius of the centre dot.
  const double tick = std::max(1.0, radius / 10);
  painter.setPen(QPen(Scaled(accent, 0.6), tick, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < kTicks; ++i) {
    const double a = 2 * std::numbers::pi * i / kTicks;
    const QPointF direction(std::cos(a), std::sin(a));
    painter.drawLine(centre + direction * radius * 0.88, centre + direction * radius);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kReadout);
  painter.drawEllipse(centre, tick, tick);
  return image;
}

}  // namespace

Movie BusyMovie(const QSize& size, const QColor& accent) {
  Movie movie{{}, kSweepDelayCentiseconds, {accent, Lit(accent), kReadout}};
  for (int frame = 0; frame < kSweepFrames; ++frame) movie.frames.push_back(SweepFrame(size, accent, frame));
  return movie;
}

}  // namespace orvax::theme
