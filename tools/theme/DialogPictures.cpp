#include "DialogPictures.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

// Moving an octagon's edges inwards by d shortens each 45-degree cut by this much times d.
constexpr double kCutShrink = 2 - std::numbers::sqrt2;
constexpr double kTwoPi = 2 * std::numbers::pi;

constexpr int kSignalFrames = 12;
constexpr int kSignalDelayCentiseconds = 10;
constexpr int kPowerFrames = 16;
constexpr int kPowerDelayCentiseconds = 12;

const QColor kWell{14, 18, 30};

// The parts of the frame, all in proportion to the corner cut so that they scale with it.
struct FrameMetrics {
  double line;  // the outer frame line
  double gap;   // black between the frame and what lies inside it
  double band;  // the title band
  double base;  // the strip along the bottom

  explicit FrameMetrics(int chamfer)
      : line(std::max(2.0, chamfer / 6.0)), gap(chamfer / 3.0), band(chamfer * 4 / 3.0), base(chamfer / 4.0) {}
};

QPainterPath Octagon(const QRectF& box, double cut) {
  QPainterPath path;
  path.moveTo(box.left() + cut, box.top());
  path.lineTo(box.right() - cut, box.top());
  path.lineTo(box.right(), box.top() + cut);
  path.lineTo(box.right(), box.bottom() - cut);
  path.lineTo(box.right() - cut, box.bottom());
  path.lineTo(box.left() + cut, box.bottom());
  path.lineTo(box.left(), box.bottom() - cut);
  path.lineTo(box.left(), box.top() + cut);
  path.closeSubpath();
  return path;
}

// The picture's octagon moved `inset` pixels inwards all round.
QPainterPath InsetOctagon(const DialogLook& look, double inset) {
  const QRectF box = QRectF(QPointF(0, 0), QSizeF(look.size)).adjusted(inset, inset, -inset, -inset);
  return Octagon(box, look.chamfer - inset * kCutShrink);
}

QColor Scaled(const QColor& colour, double factor) {
  auto channel = [&](int value) { return std::clamp(int(std::lround(value * factor)), 0, 255); };
  return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  auto channel = [&](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

// The title band and the base strip: the inner octagon cut to a strip at its top and bottom. The
// band breaks near its right end, as the console's bars do.
void PaintBands(QPainter& painter, const DialogLook& look, const FrameMetrics& m) {
  const QPainterPath inner = InsetOctagon(look, m.line + m.gap);
  const double top = m.line + m.gap;
  const double width = look.size.width();
  const double breakAt = width * 0.76;
  QPainterPath title, tail, base;
  title.addRect(0, 0, breakAt, top + m.band);
  tail.addRect(breakAt + m.gap, 0, width, top + m.band);
  base.addRect(0, look.size.height() - top - m.base, width, m.base + top);
  painter.fillPath(inner.intersected(title), look.accent);
  painter.fillPath(inner.intersected(tail), Scaled(look.accent, 0.7));
  painter.fillPath(inner.intersected(base), Scaled(look.accent, 0.45));

  const QRect caption(int(look.chamfer + m.gap), int(top + m.band * 0.2), int(breakAt - look.chamfer - 2 * m.gap),
                      int(m.band * 0.6));
  PaintCaption(painter, caption, look.title, kLabelInk, Qt::AlignLeft, caption.height());
}

void PaintWells(QPainter& painter, const DialogLook& look, const FrameMetrics& m) {
  for (const QRect& well : look.wells) PaintWell(painter, well, m.gap / 2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(look.accent, std::max(1.0, m.line * 0.7), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const QRect& bay : look.bays)
    PaintCornerBrackets(painter, QRectF(bay).adjusted(-m.gap, -m.gap, m.gap, m.gap), look.chamfer * 0.8);
}

// A movie frame's canvas: the console's black.
QImage BlackSquare(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  return image;
}

QImage SignalLightFrame(int side, const QColor& colour, int frame) {
  QImage image = BlackSquare(side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(side / 2.0, side / 2.0);
  const double radius = side / 2.0;
  const double phase = kTwoPi * frame / kSignalFrames;
  const double pulse = 0.5 + 0.5 * std::cos(phase);

  // Two beams half a turn apart; the movie shows one half turn, after which they look the same.
  QConicalGradient beams(centre, 180.0 * frame / kSignalFrames);
  const QColor beam = Scaled(colour, 0.9);
  const QColor dark = kConsoleBlack;
  for (double start : {0.0, 0.5}) {
    beams.setColorAt(start, beam);
    beams.setColorAt(start + 0.09, dark);
    beams.setColorAt(start + 0.41, dark);
  }
  beams.setColorAt(1.0, beam);
  painter.setPen(Qt::NoPen);
  painter.setBrush(beams);
  painter.drawEllipse(centre, radius * 0.97, radius * 0.97);

  painter.setPen(QPen(Scaled(colour, 0.45), std::max(1.0, side / 24.0)));
  painter.setBrush(kConsoleBlack);
  painter.drawEllipse(centre, radius * 0.56, radius * 0.56);

  QRadialGradient glass(centre - QPointF(radius * 0.14, radius * 0.14), radius * 0.5);
  // Dimmed far towards black, yellow turns olive: the lamp only fades part of the way.
  glass.setColorAt(0, Mixed(colour, Qt::white, 0.15 + 0.6 * pulse));
  glass.setColorAt(0.6, Scaled(colour, 0.7 + 0.3 * pulse));
  glass.setColorAt(1, Scaled(colour, 0.4 + 0.2 * pulse));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glass);
  painter.drawEllipse(centre, radius * 0.46, radius * 0.46);
  return image;
}

QImage PowerFrame(int side, const QColor& colour, int frame) {
  QImage image = BlackSquare(side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(side / 2.0, side / 2.0);
  const double radius = side / 2.0;
  const double glow = 0.5 - 0.5 * std::cos(kTwoPi * frame / kPowerFrames);

  QRadialGradient halo(centre, radius);
  halo.setColorAt(0, Scaled(colour, 0.15 + 0.35 * glow));
  halo.setColorAt(0.7, Scaled(colour, 0.05 + 0.1 * glow));
  halo.setColorAt(1, kConsoleBlack);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius, radius);

  const double ring = radius * 0.5;
  const QColor stroke = Mixed(Scaled(colour, 0.5), Mixed(colour, Qt::white, 0.2), glow);
  painter.setPen(QPen(stroke, side / 11.0, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock: the gap is at the top.
  painter.drawArc(QRectF(centre.x() - ring, centre.y() - ring, 2 * ring, 2 * ring), 130 * 16, 280 * 16);
  painter.drawLine(centre + QPointF(0, -radius * 0.66), centre + QPointF(0, -radius * 0.1));
  return image;
}

}  // namespace

QColor WellColour() { return kWell; }

void PaintWell(QPainter& painter, const QRect& well, double radius) {
  painter.save();
  painter.setPen(QPen(kFrameLine, 1));
  painter.setBrush(kWell);
  painter.drawRoundedRect(QRectF(well).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

QImage DialogBackground(const DialogLook& look) {
  QImage image(look.size, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const FrameMetrics metrics(look.chamfer);
  painter.setPen(QPen(look.accent, metrics.line));
  painter.drawPath(InsetOctagon(look, metrics.line / 2));
  PaintBands(painter, look, metrics);
  PaintWells(painter, look, metrics);
  return image;
}

QPolygon DialogOutline(const QSize& size, int chamfer) {
  const int w = size.width();
  const int h = size.height();
  const int c = chamfer;
  return QPolygon({{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}, {c, 0}});
}

Movie SignalLightMovie(int side, const QColor& colour) {
  Movie movie{{}, kSignalDelayCentiseconds, {colour}};
  for (int frame = 0; frame < kSignalFrames; ++frame) movie.frames.push_back(SignalLightFrame(side, colour, frame));
  return movie;
}

Movie PowerMovie(int side, const QColor& colour) {
  Movie movie{{}, kPowerDelayCentiseconds, {colour}};
  for (int frame = 0; frame < kPowerFrames; ++frame) movie.frames.push_back(PowerFrame(side, colour, frame));
  return movie;
}

}  // namespace orvax::theme
