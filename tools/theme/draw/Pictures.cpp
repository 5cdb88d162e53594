/*
 * Paints the theme's pictures with QPainter, each on a near-black RGB32 canvas from ConsoleCanvas.
 * ChamferedPath and PaintGlowOutline are the shared primitives: plates, band corners, keys and
 * frames are chamfered or slanted paths, filled with a dim GlassTint of an accent and outlined by
 * a line with a halo. Keys take their proportions from KeyMetrics, and ButtonStyleFor fits one
 * label font to a set of labels. DesktopBackground ties this to Layout: the standby program area
 * first, then the two bands over it.
 */
#include "Pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <numbers>

#include "Palette.h"

namespace orvax::theme {

namespace {

// FittedFont tries sizes down to one above this, then settles on this even if the text still does
// not fit.
constexpr int kSmallestPixelSize = 6;
// Moving a 45-degree cut's two edges inwards by d shortens the cut by this much times d.
constexpr double kCutShrink = 2 - std::numbers::sqrt2;
// How far a band's plates lean, as a share of the band's thickness.
constexpr double kSlant = 0.5;
// Four strokes at alpha 0.11 each; next to the line all four overlap and add up to about 0.37.
constexpr int kHaloLayers = 4;
constexpr double kHaloLayerAlpha = 0.11;

// The parts of a key, in proportion to its height so that they scale with it.
struct KeyMetrics {
  double margin;  // black room around the body, for the lit key's halo
  double cut;
  double line;
  double stripeGap;  // between the cut corner and the lamp stripe that runs along it
  double stripeWidth;

  explicit KeyMetrics(const QSize& key) {
    const double height = key.height();
    margin = std::max(1.0, height / 14);
    cut = height * 0.3;
    line = std::max(1.0, height / 30);
    stripeGap = line + std::max(1.0, height / 16);
    stripeWidth = std::max(2.0, height / 8);
  }

  // Where the stripe meets the top edge, from the key's left edge.
  double StripeStart() const { return margin + cut + stripeGap * std::numbers::sqrt2; }
  // A line parallel to a 45-degree cut and offset from it by d meets the top edge d times root two
  // further along. For the 44-pixel key the stripe runs from 22.3 to 30.1.
  double StripeEnd() const { return StripeStart() + stripeWidth * std::numbers::sqrt2; }
};

// Integer two fifths of the height, 17 for a 44-pixel key; ButtonStyleFor fits downwards from
// here.
int LabelPixelSize(const QSize& key) { return key.height() * 2 / 5; }

// Right of the lamp stripe, clear of the cut corner at the bottom right.
QRect KeyLabelBox(const QSize& key) {
  const KeyMetrics m(key);
  // For a 44-pixel key: left int(30.09 + 4.4) = 34, right at width minus int(3.14 + 7.92) = 11,
  // rows 8 to 34.
  const int left = int(m.StripeEnd() + key.height() * 0.1);
  const int right = key.width() - int(m.margin + m.cut * 0.6);
  return {left, key.height() / 5, right - left, key.height() * 3 / 5};
}

// The key's lamp: a stripe parallel to the cut corner, reaching past the left edge so that the
// key's shape trims it.
QPainterPath LampStripe(const KeyMetrics& m, const QSize& key) {
  // Height plus width carries the stripe's lower end past the key's bottom and left on any size.
  const double reach = key.height() + key.width();
  QPainterPath stripe;
  stripe.moveTo(m.StripeStart(), m.margin);
  stripe.lineTo(m.StripeEnd(), m.margin);
  stripe.lineTo(m.StripeEnd() - reach, m.margin + reach);
  stripe.lineTo(m.StripeStart() - reach, m.margin + reach);
  stripe.closeSubpath();
  return stripe;
}

// One sixteenth of the thickness, at least a pixel: 1.75 for a 28-pixel bar.
double BandLine(double thickness) { return std::max(1.0, thickness / 16); }

// A plate of a band, its ends leaning like the band's corner: "/" on a band whose corner bends
// at the top, "\" on one that bends at the bottom.
QPainterPath SlantedPlate(const QRectF& plate, double slant, bool bendsAtBottom) {
  // Capped at half the width so the two slanted ends of a narrow plate never cross.
  const double lean = std::min(slant, plate.width() / 2);
  QPainterPath path;
  if (bendsAtBottom) {
    path.moveTo(plate.left(), plate.top());
    path.lineTo(plate.right() - lean, plate.top());
    path.lineTo(plate.right(), plate.bottom());
    path.lineTo(plate.left() + lean, plate.bottom());
  } else {
    path.moveTo(plate.left() + lean, plate.top());
    path.lineTo(plate.right(), plate.top());
    path.lineTo(plate.right() - lean, plate.bottom());
    path.lineTo(plate.left(), plate.bottom());
  }
  path.closeSubpath();
  return path;
}

// The corner drawn as if it bent at the top: a cut outside, a smaller one inside, and the bar's
// end leaning like the plates after it.
QPainterPath TopCornerPath(const Elbow& elbow, double slant) {
  const QRectF box(elbow.bounds);
  // Both cuts follow the thinner of column and bar: a 172-wide column with a 28-thick bar gives
  // outer 22.4 and inner 14.
  const double thinner = std::min(elbow.columnWidth, elbow.barThickness);
  const double outer = thinner * 0.8;
  const double inner = thinner * 0.5;
  const double columnRight = box.left() + elbow.columnWidth;
  const double barBottom = box.top() + elbow.barThickness;

  QPainterPath path;
  // Traced from the column's bottom-left: up to the outer cut, along the top, down the leaning bar
  // end, back under the bar to the inner cut, then down the column's inner edge.
  path.moveTo(box.left(), box.bottom());
  path.lineTo(box.left(), box.top() + outer);
  path.lineTo(box.left() + outer, box.top());
  path.lineTo(box.right(), box.top());
  path.lineTo(box.right() - slant, barBottom);
  path.lineTo(columnRight + inner, barBottom);
  path.lineTo(columnRight, barBottom + inner);
  path.lineTo(columnRight, box.bottom());
  path.closeSubpath();
  return path;
}

QPainterPath CornerPath(const Elbow& elbow, double slant) {
  const QPainterPath path = TopCornerPath(elbow, slant);
  if (!elbow.bendsAtBottom) return path;
  const double mirrorAxis = QRectF(elbow.bounds).center().y();
  // Mapping y to twice the centre minus y flips the shape onto its bottom edge; the bar end's lean
  // flips with it and matches SlantedPlate's bottom-bending plates.
  return QTransform().translate(0, 2 * mirrorAxis).scale(1, -1).map(path);
}

void PaintGlassShape(QPainter& painter, const QPainterPath& shape, const QColor& accent, double strength, double line) {
  // The outline goes on after the fill so its halo lies over the tint.
  painter.fillPath(shape, GlassTint(accent, strength));
  PaintGlowOutline(painter, shape, accent, line, line * 2);
}

void PaintGrid(QPainter& painter, const QPainterPath& clip, const QRect& area, int step) {
  painter.save();
  // Antialiasing is off so each one-pixel line covers whole pixels; save and restore return the
  // hint and clip to the caller.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipPath(clip);
  painter.setPen(QPen(kGridLine, 1));
  // Lines start one step in and stop before the right and bottom, so none lies on the area's
  // border.
  for (int x = area.left() + step; x < area.right(); x += step) painter.drawLine(x, area.top(), x, area.bottom());
  for (int y = area.top() + step; y < area.bottom(); y += step) painter.drawLine(area.left(), y, area.right(), y);
  painter.restore();
}

}  // namespace

QImage ConsoleCanvas(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  return image;
}

QPainterPath ChamferedPath(const QRectF& box, double cut, Corners corners, double inset) {
  const QRectF b = box.adjusted(inset, inset, -inset, -inset);
  // The shrink keeps the inset cut exactly inset away from the uninset one, as the edges are. The
  // clamp stops opposite cuts crossing. Cut 10 with inset 2 gives 10 - 1.17 = 8.83.
  const double c = std::clamp(cut - inset * kCutShrink, 0.0, std::min(b.width(), b.height()) / 2);
  auto at = [&](Corner corner) { return corners.testFlag(corner) ? c : 0.0; };
  QPainterPath path;
  // A corner outside the set gets a zero cut, so its two points coincide.
  path.moveTo(b.left() + at(Corner::TopLeft), b.top());
  path.lineTo(b.right() - at(Corner::TopRight), b.top());
  path.lineTo(b.right(), b.top() + at(Corner::TopRight));
  path.lineTo(b.right(), b.bottom() - at(Corner::BottomRight));
  path.lineTo(b.right() - at(Corner::BottomRight), b.bottom());
  path.lineTo(b.left() + at(Corner::BottomLeft), b.bottom());
  path.lineTo(b.left(), b.bottom() - at(Corner::BottomLeft));
  path.lineTo(b.left(), b.top() + at(Corner::TopLeft));
  path.closeSubpath();
  return path;
}

void PaintGlowOutline(QPainter& painter, const QPainterPath& path, const QColor& colour, double width, double glow) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  if (glow > 0) {
    // Layers of a faint wide line, widest first: the halo is densest next to the line.
    QColor halo = colour;
    halo.setAlphaF(kHaloLayerAlpha);
    for (int layer = kHaloLayers; layer >= 1; --layer) {
      // Layer n is width + glow * n / 2 wide, so the widest reaches glow beyond the line on each
      // side.
      painter.setPen(QPen(halo, width + 2 * glow * layer / kHaloLayers, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      painter.drawPath(path);
    }
  }
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(path);
  painter.restore();
}

QColor GlassTint(const QColor& accent, double strength) {
  constexpr double kTint = 0.1;
  // A tenth of the accent per unit of strength: kSky at 1.6 is scaled by 0.16 to (10, 28, 41).
  return Scaled(accent, kTint * strength);
}

void PaintPlate(QPainter& painter, const QRectF& plate, const QColor& accent, double cut, double strength,
                Corners corners) {
  // The line width follows the plate's shorter side.
  PaintGlassShape(painter, ChamferedPath(plate, cut, corners), accent, strength,
                  BandLine(std::min(plate.width(), plate.height())));
}

void PaintBand(QPainter& painter, const Band& band, const QColor& accent, const QString& caption) {
  const Elbow& elbow = band.elbow;
  // Plates lean by half the bar thickness, 14 pixels for a 28-pixel bar.
  const double slant = elbow.barThickness * kSlant;
  const double line = BandLine(elbow.barThickness);
  PaintGlassShape(painter, CornerPath(elbow, slant), accent, 1.6, line);
  // Segments alternate dim and bright glass, starting dim at index 0.
  for (size_t i = 0; i < band.segments.size(); ++i)
    PaintGlassShape(painter, SlantedPlate(QRectF(band.segments[i]), slant, elbow.bendsAtBottom), accent,
                    i % 2 ? 3.2 : 1.6, line);
  if (!caption.isEmpty()) {
    // The box is padded by a fifth of its height, and the font is fitted down from the full height
    // into what is left.
    const int padding = band.captionBox.height() / 5;
    PaintCaption(painter, band.captionBox.adjusted(padding, padding, -padding, -padding), caption, kReadout,
                 Qt::AlignRight, band.captionBox.height());
  }
  // A default QRect is null, so a band without a cap skips the lamp.
  if (!band.cap.isNull()) {
    const QPainterPath lamp = SlantedPlate(QRectF(band.cap), slant, elbow.bendsAtBottom);
    painter.fillPath(lamp, accent);
    PaintGlowOutline(painter, lamp, Lit(accent), line, line * 2);
  }
}

// Draws with the pen the caller has set.
void PaintCornerBrackets(QPainter& painter, const QRectF& box, double length) {
  struct Corner {
    QPointF at;
    double dx, dy;  // towards the inside of the box
  };
  const Corner corners[] = {
      {box.topLeft(), 1, 1}, {box.topRight(), -1, 1}, {box.bottomLeft(), 1, -1}, {box.bottomRight(), -1, -1}};
  // Each bracket cuts its corner, as the panels do.
  const double cut = length * 0.35;
  for (const Corner& c : corners) {
    // Each bracket runs along the vertical edge from length in to the cut, across the corner, then
    // out along the horizontal edge; length 40 gives a cut of 14.
    const QPointF bracket[] = {c.at + QPointF(0, c.dy * length), c.at + QPointF(0, c.dy * cut),
                               c.at + QPointF(c.dx * cut, 0), c.at + QPointF(c.dx * length, 0)};
    painter.drawPolyline(bracket, 4);
  }
}

void PaintStandbyArea(QPainter& painter, const Layout& layout, const QRect& area, const QColor& accent,
                      const QString& name, const QString& subtitle) {
  const double line = std::max(1.0, layout.Scaled(3) / 2.0);
  const double glow = layout.Scaled(4);
  // Inset by glow plus line so the halo stays inside the area.
  const QPainterPath frame = ChamferedPath(QRectF(area), layout.Scaled(26), kAllCorners, glow + line);

  // The grid goes first so the outline and brackets draw over it.
  PaintGrid(painter, frame, area, layout.Scaled(32));
  PaintGlowOutline(painter, frame, Scaled(accent, 0.7), line, glow);

  const int inset = layout.Scaled(18);
  painter.setPen(QPen(accent, std::max(2, layout.Scaled(3)), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  PaintCornerBrackets(painter, QRectF(area).adjusted(inset, inset, -inset, -inset), layout.Scaled(40));

  const QPoint centre = area.center();
  const QSize nameSize(area.width() * 3 / 5, area.height() / 7);
  // The name box's bottom edge lies on the area's centre; the subtitle starts 16 design pixels
  // below that centre.
  const QRect nameBox(centre - QPoint(nameSize.width() / 2, nameSize.height()), nameSize);
  PaintCaption(painter, nameBox, name, Scaled(accent, 0.2), Qt::AlignHCenter, nameSize.height());
  const QRect subtitleBox(nameBox.left(), centre.y() + layout.Scaled(16), nameBox.width(), layout.Scaled(18));
  PaintCaption(painter, subtitleBox, subtitle, Scaled(accent, 0.6), Qt::AlignHCenter, subtitleBox.height());
}

QFont FittedFont(const QStringList& texts, const QSize& box, int maxPixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // Returns the first size at which every text's advance fits the width and the cap height fits
  // the height. With no texts that is maxPixelSize; at 6 or less the loop is skipped.
  for (int size = maxPixelSize; size > kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    const bool allFit = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
      return metrics.horizontalAdvance(text) <= box.width() && metrics.capHeight() <= box.height();
    });
    if (allFit) return font;
  }
  font.setPixelSize(kSmallestPixelSize);
  return font;
}

void PaintCaption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal, int maxPixelSize) {
  // Fitted to this one text, so separate captions may get different sizes.
  PaintCaption(painter, box, text, colour, horizontal, FittedFont({text}, box.size(), maxPixelSize));
}

void PaintCaption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(text);
  double x = box.left();
  // Without AlignRight or AlignHCenter the text starts at the left edge.
  if (horizontal & Qt::AlignRight) x = box.left() + box.width() - width;
  if (horizontal & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
  // Labels are capitals: centre the capitals, not the line with its descender room.
  const double baseline = box.top() + (box.height() + metrics.capHeight()) / 2;
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(x, baseline), text);
}

ButtonStyle ButtonStyleFor(const QSize& size, const QStringList& labels) {
  // Fitting all labels at once gives every key of this style the same label size.
  return {size, FittedFont(labels, KeyLabelBox(size).size(), LabelPixelSize(size))};
}

QImage KeyButton(const QString& label, const QColor& colour, bool lit, const ButtonStyle& style) {
  QImage image = ConsoleCanvas(style.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const KeyMetrics m(style.size);
  // The black margin is room for the lit halo, which is exactly margin wide.
  const QRectF body = QRectF(image.rect()).adjusted(m.margin, m.margin, -m.margin, -m.margin);
  const QPainterPath shape = ChamferedPath(body, m.cut, Corners(Corner::TopLeft) | Corner::BottomRight);

  // Lit, the glass fills with the colour's light; the glass is never washed towards white.
  QLinearGradient glass(body.topLeft(), body.bottomLeft());
  // Brighter at the top: 4.6 to 3.0 lit, 2.0 to 1.2 unlit.
  glass.setColorAt(0, GlassTint(colour, lit ? 4.6 : 2.0));
  glass.setColorAt(1, GlassTint(colour, lit ? 3.0 : 1.2));
  painter.fillPath(shape, glass);

  painter.fillPath(shape.intersected(LampStripe(m, style.size)), lit ? Lit(colour) : Scaled(colour, 0.8));

  // Only a lit key glows; an unlit one keeps a plain dimmed outline.
  PaintGlowOutline(painter, shape, lit ? Lit(colour) : Scaled(colour, 0.85), m.line, lit ? m.margin : 0);
  PaintCaption(painter, KeyLabelBox(style.size), label, lit ? QColor(Qt::white) : kReadout, Qt::AlignLeft, style.font);
  return image;
}

namespace {

// The glass body and glowing outline of a small key; returns the body's rectangle.
QRectF PaintSmallKey(QImage& image, const QColor& colour, bool lit) {
  // This painter ends on return, before the caller opens its own, since a QImage takes one active
  // painter at a time.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double shorter = std::min(image.width(), image.height());
  // Sizes follow the shorter side: a 24-pixel key has margin 2, cut 7.2 and a 1.71 line.
  const double margin = std::max(1.0, shorter / 12);
  const QRectF body = QRectF(image.rect()).adjusted(margin, margin, -margin, -margin);
  const QPainterPath shape = ChamferedPath(body, shorter * 0.3, Corners(Corner::TopLeft) | Corner::BottomRight);
  painter.fillPath(shape, GlassTint(colour, lit ? 5 : 1.8));
  PaintGlowOutline(painter, shape, lit ? Lit(colour) : Scaled(colour, 0.85), std::max(1.0, shorter / 14),
                   lit ? margin : 0);
  return body;
}

}  // namespace

QImage ArrowButton(Arrow arrow, const QColor& colour, bool lit, const QSize& size) {
  QImage image = ConsoleCanvas(size);
  const QRectF body = PaintSmallKey(image, colour, lit);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A flat head, wider than high, so that it reads as an arrow even a few pixels tall.
  const QPointF centre = body.center();
  // On a 20 by 20 body, half is 6 and rise 3.6, so the head is 12 wide and 7.2 high; for Up the
  // tip is above centre.
  const double half = std::min(body.width() * 0.3, body.height() * 0.4);
  const double rise = (arrow == Arrow::Up ? -1 : 1) * half * 0.6;
  const QPointF head[] = {centre + QPointF(-half, -rise), centre + QPointF(half, -rise), centre + QPointF(0, rise)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(lit ? QColor(Qt::white) : colour);
  painter.drawPolygon(head, 3);
  return image;
}

QImage LetterButton(QChar letter, const QColor& colour, bool lit, const QSize& size) {
  QImage image = ConsoleCanvas(size);
  const QRectF body = PaintSmallKey(image, colour, lit);
  QPainter painter(&image);
  // The letter is centred and fitted down from six tenths of the body's height.
  PaintCaption(painter, body.toRect(), QString(letter), lit ? QColor(Qt::white) : kReadout, Qt::AlignHCenter,
               int(body.height() * 0.6));
  return image;
}

QImage DesktopBackground(const Layout& layout) {
  QImage image = ConsoleCanvas(layout.Size());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintStandbyArea(painter, layout, layout.ProgramArea(), kSky, QStringLiteral("ORVAX"),
                   QStringLiteral("TERMINAL  STANDBY"));
  PaintBand(painter, layout.TopBand(), kSky, QStringLiteral("ORVAX TERMINAL"));
  PaintBand(painter, layout.BottomBand(), kSky, QStringLiteral("STATION READY"));
  return image;
}

}  // namespace orvax::theme
