/*
 * Draws each frame of the scanner onto a black canvas in the sky accent: a glowing chamfered
 * border, a round scope whose beam turns clockwise by a sixteenth of a turn per frame, and block
 * meters to its right. The beam angle, the blips' afterglow and the meters' phases are all worked
 * out from the frame index alone. That makes the sixteen frames one seamless loop. ScannerMovie
 * renders them in order and hands both inks to the movie.
 */
#include "Scanner.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

constexpr int kFrameCount = 16;
constexpr int kFrameDelayCentiseconds = 8;
constexpr int kLevelBarCount = 5;
constexpr int kLevelBlocks = 6;
constexpr double kTrailDegrees = 100;
constexpr int kTickDegrees = 30;

// The scanner is drawn in the desktop's accent only, its hottest parts white-hot.
const QColor kInk = kSky;
const QColor kHotInk = Lit(kSky);

struct Blip {
  double angleDegrees;  // counter-clockwise from east, as QPainter counts
  double distance;      // share of the scope's radius
};
// Angles count counter-clockwise from east, so 40 lies up and to the right of the centre.
constexpr Blip kBlips[] = {{40, 0.55}, {155, 0.8}, {250, 0.35}, {320, 0.7}};

// How much of a blip's glow is left `behind` degrees after the beam passed it.
double Afterglow(double behind) { return std::clamp(1.0 - behind / 300.0, 0.0, 1.0); }

struct Scope {
  QPointF centre;
  double radius;
};

void PaintScopeFace(QPainter& painter, const Scope& scope) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Scaled(kInk, 0.32), 1));
  for (double share : {1.0, 2.0 / 3, 1.0 / 3})
    painter.drawEllipse(scope.centre, scope.radius * share, scope.radius * share);
  painter.setPen(QPen(Scaled(kInk, 0.22), 1));
  painter.drawLine(scope.centre - QPointF(scope.radius, 0), scope.centre + QPointF(scope.radius, 0));
  painter.drawLine(scope.centre - QPointF(0, scope.radius), scope.centre + QPointF(0, scope.radius));
  // Bearing ticks just inside the rim.
  painter.setPen(QPen(Scaled(kInk, 0.7), 1));
  for (int degrees = 0; degrees < 360; degrees += kTickDegrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // The sine is negated because screen y grows downwards, which keeps angles counter-clockwise
    // as QPainter counts them; 30-degree steps give 12 ticks.
    const QPointF direction(std::cos(radians), -std::sin(radians));
    painter.drawLine(scope.centre + direction * scope.radius * 0.88, scope.centre + direction * scope.radius);
  }
}

void PaintBeam(QPainter& painter, const Scope& scope, double beamDegrees) {
  // The conical gradient runs counter-clockwise from its angle; the beam turns clockwise, so the
  // trail lies counter-clockwise of the leading edge.
  QConicalGradient trail(scope.centre, beamDegrees);
  QColor bright = kInk;
  bright.setAlphaF(0.8);
  QColor faded = kInk;
  faded.setAlpha(0);
  trail.setColorAt(0, bright);
  // The trail fades out over the first 100 of the 360 degrees and stays clear beyond that, so only
  // a wedge behind the beam is tinted.
  trail.setColorAt(kTrailDegrees / 360, faded);
  trail.setColorAt(1, faded);
  QPainterPath disc;
  disc.addEllipse(scope.centre, scope.radius, scope.radius);
  painter.fillPath(disc, trail);

  const double radians = beamDegrees * std::numbers::pi / 180;
  const QPointF tip = scope.centre + scope.radius * QPointF(std::cos(radians), -std::sin(radians));
  // The line is a twentieth of the radius thick, but never thinner than one pixel.
  painter.setPen(QPen(kHotInk, std::max(1.0, scope.radius / 20)));
  painter.drawLine(scope.centre, tip);
}

void PaintBlips(QPainter& painter, const Scope& scope, double beamDegrees) {
  painter.setPen(Qt::NoPen);
  for (const Blip& blip : kBlips) {
    // This is the number of degrees the beam has turned since it passed the blip. The beam runs
    // from 90 down to -247.5, so adding 720 keeps fmod's argument positive. With the blip at 40
    // and the beam at 0, that gives 40 behind.
    const double behind = std::fmod(blip.angleDegrees - beamDegrees + 720, 360);
    QColor glow = kHotInk;
    glow.setAlphaF(Afterglow(behind));
    const double radians = blip.angleDegrees * std::numbers::pi / 180;
    const QPointF at = scope.centre + scope.radius * blip.distance * QPointF(std::cos(radians), -std::sin(radians));
    painter.setBrush(glow);
    painter.drawEllipse(at, scope.radius / 12 + 1, scope.radius / 12 + 1);
  }
}

// Meters of separate blocks, the top one of each white-hot. They rise and fall on whole cycles
// of the turn, so they too loop without a jump.
void PaintLevelMeters(QPainter& painter, const QRectF& area, int frame) {
  const double pitch = area.height() / kLevelBarCount;
  const double thickness = pitch * 0.6;
  const double blockPitch = area.width() / kLevelBlocks;
  const double blockWidth = blockPitch * 0.75;
  for (int bar = 0; bar < kLevelBarCount; ++bar) {
    // Odd bars go through two sine cycles per loop and even bars through one; the 0.37 per bar
    // staggers their phases.
    const double phase = 2 * std::numbers::pi * (double(frame) / kFrameCount * (1 + bar % 2) + bar * 0.37);
    // Runs from 1 to 6, so at least one block is always lit; the last lit block is the hot one.
    const int lit = 1 + int(std::lround((kLevelBlocks - 1) * (0.5 + 0.5 * std::sin(phase))));
    const double top = area.top() + bar * pitch + (pitch - thickness) / 2;
    for (int block = 0; block < kLevelBlocks; ++block) {
      const QColor colour = block >= lit ? Scaled(kInk, 0.16) : block == lit - 1 ? kHotInk : kInk;
      painter.fillRect(QRectF(area.left() + block * blockPitch, top, blockWidth, thickness), colour);
    }
  }
}

QImage ScannerFrame(const QSize& size, int frame) {
  QImage image = ConsoleCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // For a height of 56 the padding is 4 and the rim is 1; the padding never drops below 3 pixels.
  const double padding = std::max(3.0, size.height() / 14.0);
  const double rim = std::max(1.0, size.height() / 60.0);
  // The inset is half the line width plus the glow width, so the halo's outer edge just reaches
  // the image edge.
  PaintGlowOutline(painter, ChamferedPath(QRectF(image.rect()), padding * 2, kAllCorners, rim / 2 + rim), kInk, rim,
                   rim);

  // The scope fills the height minus the padding. For height 56 the radius is 24, centred at (30,
  // 28).
  const Scope scope{QPointF(size.height() / 2.0 + padding / 2, size.height() / 2.0), size.height() / 2.0 - padding};
  // Frame 0 points north and frame 4 east; the angle falls as frames advance, which turns the beam
  // clockwise.
  const double beamDegrees = 90 - 360.0 * frame / kFrameCount;
  PaintScopeFace(painter, scope);
  PaintBeam(painter, scope, beamDegrees);
  PaintBlips(painter, scope, beamDegrees);

  // With height 56 the meters start at x = 60, 6 pixels right of the scope, and fill the rest of
  // the width inside the padding.
  const double metersLeft = scope.centre.x() + scope.radius + padding * 1.5;
  PaintLevelMeters(
      painter,
      QRectF(metersLeft, padding * 1.5, size.width() - metersLeft - padding * 1.5, size.height() - padding * 3), frame);
  return image;
}

}  // namespace

Movie ScannerMovie(const QSize& size) {
  Movie movie{{}, kFrameDelayCentiseconds, {kInk, kHotInk}};
  for (int frame = 0; frame < kFrameCount; ++frame) movie.frames.push_back(ScannerFrame(size, frame));
  return movie;
}

}  // namespace orvax::theme
