/*
 * Draws the engineering panel's meters and displays on black RGB32 canvases. SegmentMeterMovie
 * makes one frame per count of lit segments, and MuteMovie pairs two key buttons. The scope and
 * spectrum movies loop over 24 frames whose motion depends only on Phase, which comes back to its
 * start after the last frame.
 */
#include "EngineeringPictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

constexpr int kMeterDelayCentiseconds = 10;
constexpr int kMuteDelayCentiseconds = 50;
constexpr int kLoopFrames = 24;
// Slow enough that the panel's displays cost the shell little beside its meters.
constexpr int kLoopDelayCentiseconds = 16;
constexpr int kSpectrumBars = 16;
constexpr double kDarkSegment = 0.18;

QImage Canvas(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// Segment `index` of `count` along the bar, with a gap of a fifth of its pitch.
QRectF Segment(const QSize& size, int index, int count, bool vertical) {
  const double length = vertical ? size.height() : size.width();
  const double pitch = length / count;
  // The gap is at least one pixel. Vertical bars count segments up from the bottom, and both
  // directions keep a one-pixel margin across the bar.
  const double gap = std::max(1.0, pitch / 5);
  // For a 100-pixel-tall bar of 10 segments, the pitch is 10 and the gap 2, so segment 0 runs from
  // y 91 to 99.
  if (vertical) return {1, size.height() - (index + 1) * pitch + gap / 2, size.width() - 2.0, pitch - gap};
  return {index * pitch + gap / 2, 1, pitch - gap, size.height() - 2.0};
}

QImage MeterFrame(const QSize& size, int segments, int lit, bool vertical, const QColor& accent) {
  QImage image = Canvas(size);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < segments; ++i) {
    // Segments below `lit` are drawn bright, and the rest show the accent at 18% brightness.
    painter.setBrush(i < lit ? Lit(accent) : Scaled(accent, kDarkSegment));
    painter.drawRect(Segment(size, i, segments, vertical));
  }
  return image;
}

// A share of a full turn of the loop for frame `frame`.
double Phase(int frame) { return 2 * std::numbers::pi * frame / kLoopFrames; }

void PaintGrid(QPainter& painter, const QSize& size, const QColor& accent) {
  painter.setPen(QPen(Scaled(accent, 0.2), 1));
  // The grid pitch is a quarter of the height but never under 4 pixels. Lines start one pitch in,
  // so none is drawn along the top or left edge.
  const int pitch = std::max(4, size.height() / 4);
  for (int x = pitch; x < size.width(); x += pitch) painter.drawLine(x, 0, x, size.height());
  for (int y = pitch; y < size.height(); y += pitch) painter.drawLine(0, y, size.width(), y);
}

}  // namespace

Movie SegmentMeterMovie(const QSize& size, int frames, bool vertical, const QColor& accent) {
  Movie movie{{}, kMeterDelayCentiseconds, {accent, Lit(accent)}};
  // Each frame has frames - 1 segments with `frame` of them lit, so frame 0 is all dark and the
  // last frame lights every segment. Nine frames give 8 segments.
  for (int frame = 0; frame < frames; ++frame)
    movie.frames.push_back(MeterFrame(size, frames - 1, frame, vertical, accent));
  return movie;
}

Movie MuteMovie(const QSize& size, const QColor& accent, const QColor& muted) {
  const ButtonStyle style = ButtonStyleFor(size, {QStringLiteral("MUTE"), QStringLiteral("ON")});
  // Two frames: the accent 'ON' key, then the muted 'MUTE' key. Both use the one style
  // ButtonStyleFor gives for the two captions, and each is held for 50 centiseconds.
  return {{KeyButton(QStringLiteral("ON"), accent, true, style), KeyButton(QStringLiteral("MUTE"), muted, true, style)},
          kMuteDelayCentiseconds,
          {accent, muted, kReadout}};
}

Movie ScopeMovie(const QSize& size, const QColor& accent) {
  Movie movie{{}, kLoopDelayCentiseconds, {accent, Lit(accent)}};
  const double middle = size.height() / 2.0;
  for (int frame = 0; frame < kLoopFrames; ++frame) {
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGrid(painter, size, accent);
    QPainterPath trace;
    for (int x = 0; x <= size.width(); ++x) {
      // t covers one full cycle across the width, so x equal to the width lands on 2π, where the
      // curve's start repeats.
      const double t = 2 * std::numbers::pi * x / size.width();
      // Whole cycles across the width, shifted by the loop's phase: the last frame leads into the first.
      const double y = middle - middle * 0.8 * (0.6 * std::sin(3 * t - Phase(frame)) * std::cos(t + Phase(frame)));
      if (x == 0)
        trace.moveTo(x, y);
      else
        trace.lineTo(x, y);
    }
    // The trace is drawn as a glow outline whose line is at least one pixel wide and whose glow is
    // a twelfth of the height.
    PaintGlowOutline(painter, trace, accent, std::max(1.0, size.height() / 24.0), size.height() / 12.0);
    movie.frames.push_back(image);
  }
  return movie;
}

Movie SpectrumMovie(const QSize& size, const QColor& accent) {
  Movie movie{{}, kLoopDelayCentiseconds, {accent, Lit(accent)}};
  const double pitch = double(size.width()) / kSpectrumBars;
  for (int frame = 0; frame < kLoopFrames; ++frame) {
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int bar = 0; bar < kSpectrumBars; ++bar) {
      // Each bar rises and falls a whole number of times per loop.
      const double height = 0.2 + 0.75 * std::abs(std::sin((bar % 3 + 1) * Phase(frame) / 2 + bar * 0.7));
      const QRectF rect(bar * pitch + pitch / 6, size.height() * (1 - height), pitch * 2 / 3, size.height() * height);
      painter.setBrush(Scaled(accent, 0.35));
      painter.drawRect(rect);
      painter.setBrush(Lit(accent));
      // A bright cap at least 2 pixels tall is drawn over the top of each dimmer bar.
      painter.drawRect(QRectF(rect.left(), rect.top(), rect.width(), std::max(2.0, size.height() / 16.0)));
    }
    movie.frames.push_back(image);
  }
  return movie;
}

}  // namespace orvax::theme
