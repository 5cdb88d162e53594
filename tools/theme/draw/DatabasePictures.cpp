/*
 * Draws the database panel's pictures on opaque RGB32 canvases. PaintRing builds the archive's
 * start picture and its spindle movie from arcs, and EntryField draws each sample entry's field.
 * EntryPicture and frame 0 of EntryMovie draw the mark lit, and frame 1 dims it, so the blink
 * alternates between two pictures. Wells and captions come from the dialog and shared picture
 * helpers.
 */
#include "DatabasePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "DialogPictures.h"
#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

constexpr int kSpindleFrames = 24;
constexpr int kSpindleDelayCentiseconds = 8;
constexpr int kBlinkFrames = 2;
constexpr int kBlinkDelayCentiseconds = 60;

QImage Canvas(const QSize& size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// `segments` arcs on a ring, the whole ring turned by `turn` (a share of a full turn).
void PaintRing(QPainter& painter, const QPointF& centre, double radius, int segments, double turn, const QPen& pen) {
  painter.setPen(pen);
  // Each arc covers 60% of its slot and starts at the slot's start plus the turn, in sixteenths of
  // a degree as QPainter expects. With 8 segments and a turn of 0.5, the first arc runs from 180
  // to 207 degrees.
  const double span = 360.0 / segments;
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  for (int i = 0; i < segments; ++i) {
    const double start = i * span + turn * 360.0;
    painter.drawArc(box, int(start * 16), int(span * 0.6 * 16));
  }
}

// Scales the red, green and blue channels by `factor` and returns an opaque colour.
QColor Dimmed(const QColor& colour, double factor) {
  return QColor::fromRgbF(float(colour.redF() * factor), float(colour.greenF() * factor),
                          float(colour.blueF() * factor));
}

// The plain field, its frame and its mark; `markLit` draws the mark bright.
QImage EntryField(const QSize& size, const QColor& colour, const QString& mark, bool markLit) {
  QImage image = Canvas(size, colour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double line = std::max(1.0, size.height() / 60.0);
  painter.setPen(QPen(Lit(colour), line));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(image.rect()).adjusted(line, line, -line, -line));
  // The mark box is inset 6% from the top-left corner each way, a third of the width wide and a
  // sixth of the height tall.
  const QRect markBox(int(size.width() * 0.06), int(size.height() * 0.06), size.width() / 3, size.height() / 6);
  PaintCaption(painter, markBox, mark, markLit ? Lit(colour) : Dimmed(colour, 0.55), Qt::AlignLeft, markBox.height());
  return image;
}

}  // namespace

QImage ArchiveStartPicture(const QSize& size, const QColor& accent) {
  QImage image = Canvas(size, kConsoleBlack);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect well = image.rect().adjusted(2, 2, -2, -2);
  PaintWell(painter, well, size.height() / 30.0);
  const QPointF centre(size.width() / 2.0, size.height() * 0.4);
  const double radius = size.height() * 0.2;
  // Two still rings: six outer arcs, and inside them three thinner, dimmer arcs turned a quarter
  // turn.
  PaintRing(painter, centre, radius, 6, 0.0, QPen(accent, radius / 6, Qt::SolidLine, Qt::FlatCap));
  PaintRing(painter, centre, radius * 0.6, 3, 0.25, QPen(Dimmed(accent, 0.6), radius / 8, Qt::SolidLine, Qt::FlatCap));
  const QRect caption(size.width() / 8, int(size.height() * 0.7), size.width() * 3 / 4, size.height() / 8);
  PaintCaption(painter, caption, QStringLiteral("SELECT AN ENTRY"), kReadout, Qt::AlignHCenter, caption.height());
  return image;
}

Movie ArchiveSpindleMovie(const QSize& size, const QColor& accent) {
  Movie movie{{}, kSpindleDelayCentiseconds, {accent, kReadout}};
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const double radius = std::min(size.width(), size.height()) * 0.45;
  for (int frame = 0; frame < kSpindleFrames; ++frame) {
    // The phase runs from 0 to 23/24 and never reaches 1, so the frame after the last one is frame
    // 0 again.
    const double phase = double(frame) / kSpindleFrames;
    QImage image = Canvas(size, kConsoleBlack);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outer ring turns a third of its segment pitch per loop and the inner one back: both
    // are where they began when the loop repeats.
    PaintRing(painter, centre, radius, 8, phase / 8, QPen(accent, radius / 9, Qt::SolidLine, Qt::FlatCap));
    // Over one loop the outer ring turns up to 1/8 of a turn, one 45-degree pitch of its 8
    // segments. This inner ring turns up to -1/4, one 90-degree pitch of its 4, so both line up
    // with where they started.
    PaintRing(painter, centre, radius * 0.7, 4, -phase / 4,
              QPen(Dimmed(accent, 0.7), radius / 12, Qt::SolidLine, Qt::FlatCap));
    // The core is brightest at frame 0, with a factor of 1.0, and dimmest at frame 12, with 0.1.
    const double pulse = 0.55 + 0.45 * std::cos(2 * std::numbers::pi * phase);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Dimmed(kReadout, pulse));
    painter.drawEllipse(centre, radius * 0.22, radius * 0.22);
    movie.frames.push_back(image);
  }
  return movie;
}

QImage EntryPicture(const QSize& size, const QColor& colour, const QString& mark) {
  return EntryField(size, colour, mark, true);
}

Movie EntryMovie(const QSize& size, const QColor& colour, const QString& mark) {
  Movie movie{{}, kBlinkDelayCentiseconds, {colour, Lit(colour)}};
  // Frame 0 shows the lit mark and frame 1 the dimmed one, each held for 60 centiseconds.
  for (int frame = 0; frame < kBlinkFrames; ++frame) movie.frames.push_back(EntryField(size, colour, mark, frame == 0));
  return movie;
}

}  // namespace orvax::theme
