/*
 * Builds the security panel's two looping movies on black in a single ink. In both, one bright
 * element moves one step per frame. Strength gives it full ink with a four-step fading tail behind
 * it, and Dimmed blends the ink towards black at that strength. LockMovie makes one frame per tick
 * of the ring, and AccessSweepMovie one per cell, so each loop is exactly one pass of the head.
 */
#include "SecurityPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvax::theme {

namespace {

constexpr int kTicks = 16;
constexpr int kLockDelayCentiseconds = 8;
constexpr int kSweepDelayCentiseconds = 7;
// With four steps of tail, the shares run 1.0, 0.805, 0.61 and 0.415, and every other element gets
// the quiet 0.22.
constexpr double kTail = 4;  // how many ticks or cells the fading tail covers

// The ink at `share` of its strength: a blend with black, the only colours besides the ink.
QColor Dimmed(const QColor& ink, double share) {
  // Each channel is scaled by the share, clamped to 0..1; the ink's alpha is dropped, so the
  // colour is opaque.
  auto channel = [&](int value) { return int(std::lround(value * std::clamp(share, 0.0, 1.0))); };
  return {channel(ink.red()), channel(ink.green()), channel(ink.blue())};
}

// Strength of element `index` of `count` while the bright one is `head`: full at the head,
// fading over the tail behind it, quiet elsewhere.
double Strength(int index, int head, int count) {
  // Counts how many steps the element trails the head, wrapping round: with head 0 and count 16,
  // index 15 is 1 behind.
  const int behind = (head - index + count) % count;
  constexpr double kQuiet = 0.22;
  return behind < kTail ? 1.0 - behind * (1.0 - kQuiet) / kTail : kQuiet;
}

QImage LockFrame(int side, const QColor& ink, int frame) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(side / 2.0, side / 2.0);
  const double outer = side * 0.47;
  const double inner = side * 0.38;
  const double pen = std::max(1.5, side / 24.0);
  for (int tick = 0; tick < kTicks; ++tick) {
    // Tick 0 sits at the top; with y growing downwards the ticks go clockwise, so the bright head
    // turns clockwise one tick per frame.
    const double angle = 2 * std::numbers::pi * tick / kTicks - std::numbers::pi / 2;
    const QPointF direction(std::cos(angle), std::sin(angle));
    painter.setPen(QPen(Dimmed(ink, Strength(tick, frame, kTicks)), pen * 1.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre + direction * inner, centre + direction * outer);
  }
  // The lock: a chamfered body and its shackle, with the keyhole cut out in black.
  const double unit = side / 48.0;
  const QRectF body(centre.x() - 9 * unit, centre.y() - 2 * unit, 18 * unit, 14 * unit);
  painter.setPen(QPen(ink, pen));
  painter.setBrush(Dimmed(ink, 0.35));
  const double cut = 3 * unit;
  QPainterPath outline;
  outline.moveTo(body.left() + cut, body.top());
  outline.lineTo(body.right() - cut, body.top());
  outline.lineTo(body.right(), body.top() + cut);
  outline.lineTo(body.right(), body.bottom() - cut);
  outline.lineTo(body.right() - cut, body.bottom());
  outline.lineTo(body.left() + cut, body.bottom());
  outline.lineTo(body.left(), body.bottom() - cut);
  outline.lineTo(body.left(), body.top() + cut);
  outline.closeSubpath();
  painter.drawPath(outline);
  painter.setBrush(Qt::NoBrush);
  // Qt angles are in sixteenths of a degree, so this is the upper half of the arc. Its ends fall
  // at y = -2 units, on the body's top edge.
  painter.drawArc(QRectF(centre.x() - 6 * unit, centre.y() - 12 * unit, 12 * unit, 20 * unit), 0, 180 * 16);
  painter.drawLine(QPointF(centre.x() - 6 * unit, centre.y() - 2 * unit),
                   QPointF(centre.x() - 6 * unit, centre.y() - 3 * unit));
  painter.drawLine(QPointF(centre.x() + 6 * unit, centre.y() - 2 * unit),
                   QPointF(centre.x() + 6 * unit, centre.y() - 3 * unit));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // The keyhole is a round head of radius 2 units with a slot 2 units wide below it, reaching down
  // to +9 units.
  painter.drawEllipse(QPointF(centre.x(), centre.y() + 3 * unit), 2 * unit, 2 * unit);
  painter.drawRect(QRectF(centre.x() - unit, centre.y() + 3 * unit, 2 * unit, 6 * unit));
  return image;
}

// One cell per height of the strip, never fewer than 4; the inner max keeps a zero height from
// dividing by zero. A 120 by 20 strip gets 6 cells.
int SweepCells(const QSize& size) { return std::max(4, size.width() / std::max(1, size.height())); }

QImage SweepFrame(const QSize& size, const QColor& ink, int frame) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  const int cells = SweepCells(size);
  const double pitch = double(size.width()) / cells;
  // For 6 cells over 120 pixels the pitch is 20 and the gap 4, and each cell is inset by half the
  // gap on every side.
  const double gap = std::max(1.0, pitch * 0.2);
  for (int cell = 0; cell < cells; ++cell) {
    const QRectF box(cell * pitch + gap / 2, gap / 2, pitch - gap, size.height() - gap);
    painter.fillRect(box, Dimmed(ink, Strength(cell, frame, cells)));
  }
  return image;
}

}  // namespace

Movie LockMovie(int side, const QColor& colour) {
  Movie movie{{}, kLockDelayCentiseconds, {colour}};
  for (int frame = 0; frame < kTicks; ++frame) movie.frames.push_back(LockFrame(side, colour, frame));
  return movie;
}

Movie AccessSweepMovie(const QSize& size, const QColor& colour) {
  Movie movie{{}, kSweepDelayCentiseconds, {colour}};
  for (int frame = 0; frame < SweepCells(size); ++frame) movie.frames.push_back(SweepFrame(size, colour, frame));
  return movie;
}

}  // namespace orvax::theme
