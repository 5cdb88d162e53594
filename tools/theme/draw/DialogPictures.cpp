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

constexpr double kTwoPi = 2 * std::numbers::pi;

constexpr int kSignalFrames = 12;
constexpr int kSignalDelayCentiseconds = 10;
constexpr int kPowerFrames = 16;
constexpr int kPowerDelayCentiseconds = 12;

const QColor kWell{11, 15, 24};

// The parts of the frame, all in proportion to the corner cut so that they scale with it.
struct FrameMetrics {
  double line;  // the outer frame line
  double gap;   // black between the frame and what lies inside it
  double band;  // the title band
  double base;  // the strip along the bottom

  explicit FrameMetrics(int chamfer)
      : line(std::max(2.0, chamfer / 6.0)), gap(chamfer / 3.0), band(chamfer * 4 / 3.0), base(chamfer / 4.0) {}
};

// The picture's octagon moved `inset` pixels inwards all round.
QPainterPath InsetOctagon(const DialogLook& look, double inset) {
  return ChamferedPath(QRectF(QPointF(0, 0), QSizeF(look.size)), look.chamfer, kAllCorners, inset);
}

// The title band and the base strip: the inner octagon cut to a strip at its top and bottom, of
// glass lit by the accent. The band breaks near its right end, as the desktop's bands do.
void PaintBands(QPainter& painter, const DialogLook& look, const FrameMetrics& m) {
  const QPainterPath inner = InsetOctagon(look, m.line + m.gap);
  const double top = m.line + m.gap;
  const double width = look.size.width();
  const double breakAt = width * 0.76;
  QPainterPath title, tail, base;
  title.addRect(0, 0, breakAt, top + m.band);
  tail.addRect(breakAt + m.gap, 0, width, top + m.band);
  base.addRect(0, look.size.height() - top - m.base, width, m.base + top);
  for (const auto& [strip, strength] : {std::pair{inner.intersected(title), 2.2}, {inner.intersected(tail), 4.0}}) {
    painter.fillPath(strip, GlassTint(look.accent, strength));
    PaintGlowOutline(painter, strip, look.accent, m.line / 2, m.gap / 2);
  }
  painter.fillPath(inner.intersected(base), Scaled(look.accent, 0.6));

  const QRect caption(int(look.chamfer + m.gap), int(top + m.band * 0.2), int(breakAt - look.chamfer - 2 * m.gap),
                      int(m.band * 0.6));
  PaintCaption(painter, caption, look.title, kReadout, Qt::AlignLeft, caption.height());
}

void PaintWells(QPainter& painter, const DialogLook& look, const FrameMetrics& m) {
  for (const QRect& well : look.wells) PaintWell(painter, well, m.gap / 2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(look.accent, std::max(1.0, m.line * 0.7), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const QRect& bay : look.bays)
    PaintCornerBrackets(painter, QRectF(bay).adjusted(-m.gap, -m.gap, m.gap, m.gap), look.chamfer * 0.8);
}

QImage SignalLightFrame(int side, const QColor& colour, int frame) {
  QImage image = ConsoleCanvas({side, side});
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
  QImage image = ConsoleCanvas({side, side});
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

void PaintWell(QPainter& painter, const QRect& well, double cut) {
  const QPainterPath shape = ChamferedPath(QRectF(well), cut, kAllCorners, 0.5);
  painter.fillPath(shape, kWell);
  PaintGlowOutline(painter, shape, kFrameLine, 1, 0);
}

QImage DialogBackground(const DialogLook& look) {
  QImage image = ConsoleCanvas(look.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const FrameMetrics metrics(look.chamfer);
  PaintGlowOutline(painter, InsetOctagon(look, metrics.line / 2), look.accent, metrics.line, metrics.gap / 2);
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
