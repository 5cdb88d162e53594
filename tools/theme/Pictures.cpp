/*
 * Draws the theme's still pictures into QImages with QPainter: capsule buttons, arrow keys and the
 * whole desktop background. DesktopBackground starts from a console-black canvas, paints the
 * program area's standby grid first and then the top and bottom bands over it; each band is an
 * elbow, cycled segment colours, a right-aligned caption and an optional end cap. Every caption
 * goes through FittedFont, which steps the pixel size down until each given text fits its box.
 * ButtonStyleFor runs that search once over a whole set of labels, so RoundedButton draws all
 * buttons of the set in one shared font. Bottom elbows are the top shape mirrored.
 */
#include "Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "Palette.h"

namespace orvax::theme {

namespace {

// The floor of FittedFont's search: when nothing larger fits, text is drawn at this size even if
// it overflows.
constexpr int kSmallestPixelSize = 6;
// Both the position of the black cut and the start of the label box follow from this share.
constexpr double kPillShare = 0.45;  // of the button's height

// A twelfth of the height, but never under 2 px: a 30 px button gets a 2.5 px cut, and a 18 px one
// gets 2 px.
double CutWidth(double buttonHeight) { return std::max(2.0, buttonHeight / 12); }

// The upper bound for the label font, in integer pixels: 30 px high gives 12.
int LabelPixelSize(const QSize& button) { return button.height() * 2 / 5; }

// Right of the pill, clear of the round right end.
QRect ButtonLabelBox(const QSize& button) {
  const double height = button.height();
  // For a 150x30 button, left = int(13.5 + 2.5 + 7.5) = 23 and right = 150 - 12 = 138, so the box
  // is (23, 6, 115, 18).
  const int left = int(height * kPillShare + CutWidth(height) + height * 0.25);
  const int right = button.width() - int(height * 0.4);
  return {left, button.height() / 5, right - left, button.height() * 3 / 5};
}

// RGB32 has no alpha, so every picture is opaque and its antialiased edges blend into console
// black rather than into transparency.
QImage ConsoleCanvas(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  return image;
}

// Walks the outline of a column on the left joined to a bar along the top: up the outer edge,
// round the outer corner, across the top, down the bar's right end, back under the bar, round the
// inner corner and down the column's inner edge.
QPainterPath TopElbowPath(const Elbow& elbow) {
  const QRectF box(elbow.bounds);
  // The outer radius is half the column, capped at three quarters of the box height so the arc
  // still starts above the box bottom.
  const double outer = std::min(elbow.columnWidth * 0.5, box.height() * 0.75);
  const double inner = elbow.barThickness * 0.75;
  const double columnRight = box.left() + elbow.columnWidth;
  const double barBottom = box.top() + elbow.barThickness;

  QPainterPath path;
  path.moveTo(box.left(), box.bottom());
  path.lineTo(box.left(), box.top() + outer);
  // From the arc rectangle's leftmost point, 90 degrees clockwise to its top point.
  path.arcTo(QRectF(box.left(), box.top(), 2 * outer, 2 * outer), 180, -90);
  path.lineTo(box.right(), box.top());
  path.lineTo(box.right(), barBottom);
  path.lineTo(columnRight + inner, barBottom);
  // From the top of this small circle, 90 degrees anticlockwise to its left point, so the filled
  // area fills the inner corner with a quarter round of radius inner.
  path.arcTo(QRectF(columnRight, barBottom, 2 * inner, 2 * inner), 90, 90);
  path.lineTo(columnRight, box.bottom());
  path.closeSubpath();
  return path;
}

void PaintElbow(QPainter& painter, const Elbow& elbow, const QColor& colour) {
  QPainterPath path = TopElbowPath(elbow);
  if (elbow.bendsAtBottom) {
    const double mirrorAxis = QRectF(elbow.bounds).center().y();
    // y becomes 2c - y, a reflection about the horizontal centre line: for a box from 0 to 100, c
    // is 50, so the bar moves from the top edge to the bottom edge.
    path = QTransform().translate(0, 2 * mirrorAxis).scale(1, -1).map(path);
  }
  painter.fillPath(path, colour);
}

// Only the right end is round: the rounded rect rounds both ends, the added plain rect squares the
// left end again, and WindingFill keeps the overlap filled where odd-even filling would cut it
// out.
void PaintEndCap(QPainter& painter, const QRect& cap, const QColor& colour) {
  const double radius = cap.height() / 2.0;
  QPainterPath path;
  path.addRoundedRect(QRectF(cap), radius, radius);
  path.addRect(QRectF(cap.left(), cap.top(), cap.width() - radius, cap.height()));
  path.setFillRule(Qt::WindingFill);
  painter.fillPath(path, colour);
}

// Clip, pen and antialiasing are changed inside save/restore, so the caller's later drawing with
// the same painter is unaffected.
void PaintGrid(QPainter& painter, const QPainterPath& clip, const QRect& area, int step) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipPath(clip);
  painter.setPen(QPen(kGridLine, 1));
  // Lines start one step in from the edge and stop before it: with left 0, width 800 and step 32,
  // x runs 32, 64, … 768.
  for (int x = area.left() + step; x < area.right(); x += step) painter.drawLine(x, area.top(), x, area.bottom());
  for (int y = area.top() + step; y < area.bottom(); y += step) painter.drawLine(area.left(), y, area.right(), y);
  painter.restore();
}

}  // namespace

void PaintStandbyArea(QPainter& painter, const Layout& layout, const QRect& area, const QString& name,
                      const QString& subtitle) {
  // The outline is inset by its own pen width so its stroke stays inside the area; the width is at
  // least 1 px at any scale.
  const int lineWidth = std::max(1, layout.Scaled(2));
  const double radius = layout.Scaled(14);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(area).adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth), radius, radius);

  // Grid first, so the outline, brackets and captions are drawn over its line ends.
  PaintGrid(painter, outline, area, layout.Scaled(32));
  painter.setPen(QPen(kFrameLine, lineWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);

  const int inset = layout.Scaled(10);
  painter.setPen(QPen(kLilac, std::max(2, layout.Scaled(3)), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  PaintCornerBrackets(painter, QRectF(area).adjusted(inset, inset, -inset, -inset), layout.Scaled(40));

  const QPoint centre = area.center();
  const QSize nameSize(area.width() * 3 / 5, area.height() / 7);
  // The name box is centred horizontally, with its bottom edge on the area's centre line; the
  // subtitle starts 16 scaled pixels below that line.
  const QRect nameBox(centre - QPoint(nameSize.width() / 2, nameSize.height()), nameSize);
  PaintCaption(painter, nameBox, name, kWatermark, Qt::AlignHCenter, nameSize.height());
  const QRect subtitleBox(nameBox.left(), centre.y() + layout.Scaled(16), nameBox.width(), layout.Scaled(18));
  PaintCaption(painter, subtitleBox, subtitle, kFrameLine, Qt::AlignHCenter, subtitleBox.height());
}

void PaintBand(QPainter& painter, const Band& band, const BandLook& look, const QString& caption) {
  PaintElbow(painter, band.elbow, look.elbow);
  for (size_t i = 0; i < band.segments.size(); ++i)
    painter.fillRect(band.segments[i], look.segments[i % look.segments.size()]);
  // A fifth of the box height is padded on each side, and the font may grow up to the full box
  // height before fitting.
  const int padding = band.captionBox.height() / 5;
  PaintCaption(painter, band.captionBox.adjusted(padding, padding, -padding, -padding), caption, look.caption,
               Qt::AlignRight, band.captionBox.height());
  // The cap is painted in the elbow colour and skipped when its rectangle is null.
  if (!band.cap.isNull()) PaintEndCap(painter, band.cap, look.elbow);
}

void PaintCornerBrackets(QPainter& painter, const QRectF& box, double length) {
  struct Corner {
    QPointF at;
    double dx, dy;  // towards the inside of the box
  };
  const Corner corners[] = {{box.topLeft(), 1, 1}, {box.topRight(), -1, 1},
                            {box.bottomLeft(), 1, -1}, {box.bottomRight(), -1, -1}};
  for (const Corner& c : corners) {
    // Each bracket is one polyline: from a point `length` along the vertical edge, to the corner,
    // then `length` along the horizontal edge, with the signs pointing inward.
    const QPointF bracket[] = {c.at + QPointF(0, c.dy * length), c.at, c.at + QPointF(c.dx * length, 0)};
    painter.drawPolyline(bracket, 3);
  }
}

// Only the cap height is checked against the box height, so descenders may fall outside it. With
// no texts at all, the largest size is returned.
QFont FittedFont(const QStringList& texts, const QSize& box, int maxPixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // Counts down from maxPixelSize; a maxPixelSize at or below the floor skips the loop and gets
  // the floor size.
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
  // Each call runs its own font search for this one text.
  PaintCaption(painter, box, text, colour, horizontal, FittedFont({text}, box.size(), maxPixelSize));
}

void PaintCaption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal, const QFont& font) {
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(text);
  double x = box.left();
  if (horizontal & Qt::AlignRight) x = box.left() + box.width() - width;
  // HAlignCenter is tested last, so it wins when both flags are set; with neither flag the text
  // starts at the box's left edge.
  if (horizontal & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
  // Labels are capitals: centre the capitals, not the line with its descender room.
  const double baseline = box.top() + (box.height() + metrics.capHeight()) / 2;
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(x, baseline), text);
}

ButtonStyle ButtonStyleFor(const QSize& size, const QStringList& labels) {
  // The label box and the upper size bound both come from the shared size, so every button of that
  // size gets a font that fits the longest label.
  return {size, FittedFont(labels, ButtonLabelBox(size).size(), LabelPixelSize(size))};
}

QImage RoundedButton(const QString& label, const QColor& colour, bool lit, const ButtonStyle& style) {
  QImage image = ConsoleCanvas(style.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const double height = style.size.height();
  // Only the lit picture has a white rim, a 22nd of the height and at least 1 px; the body is
  // inset by half the rim, so the centred stroke stays inside the image.
  const double rim = lit ? std::max(1.0, height / 22) : 0;
  const QRectF body = QRectF(image.rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
  painter.setPen(lit ? QPen(Qt::white, rim) : QPen(Qt::NoPen));
  painter.setBrush(lit ? Lit(colour) : colour);
  // A radius of half the body height turns both ends into semicircles.
  painter.drawRoundedRect(body, body.height() / 2, body.height() / 2);

  // A thin cut near the left end splits off a small pill, the console's way of marking a key.
  painter.fillRect(QRectF(height * kPillShare, 0, CutWidth(height), height), kConsoleBlack);

  // The label is drawn after the cut, in the dark ink, right-aligned in the label box.
  PaintCaption(painter, ButtonLabelBox(style.size), label, kLabelInk, Qt::AlignRight, style.font);
  return image;
}

QImage ArrowButton(Arrow arrow, const QColor& colour, bool lit, const QSize& size) {
  QImage image = ConsoleCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The arrow key's rim is thicker than a capsule's, a 12th of the height, and its corners are a
  // quarter of the shorter side.
  const double rim = lit ? std::max(1.0, size.height() / 12.0) : 0;
  const QRectF body = QRectF(image.rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
  const double radius = std::min(body.width(), body.height()) / 4;
  painter.setPen(lit ? QPen(Qt::white, rim) : QPen(Qt::NoPen));
  painter.setBrush(lit ? Lit(colour) : colour);
  painter.drawRoundedRect(body, radius, radius);

  // A flat head, wider than high, so that it reads as an arrow even a few pixels tall.
  const QPointF centre = body.center();
  const double half = std::min(body.width() * 0.3, body.height() * 0.4);
  const double rise = (arrow == Arrow::Up ? -1 : 1) * half * 0.6;
  // For a 40x40 body, half = min(12, 16) = 12 and Up gives rise = -7.2, so the base sits 7.2 below
  // the centre and the tip 7.2 above it: 24 wide and 14.4 high.
  const QPointF head[] = {centre + QPointF(-half, -rise), centre + QPointF(half, -rise), centre + QPointF(0, rise)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLabelInk);
  painter.drawPolygon(head, 3);
  return image;
}

QImage DesktopBackground(const Layout& layout) {
  QImage image = ConsoleCanvas(layout.Size());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The standby area comes first, so the bands are painted over its edges.
  PaintStandbyArea(painter, layout, layout.ProgramArea(), QStringLiteral("ORVAX"),
                   QStringLiteral("TERMINAL  STANDBY"));
  PaintBand(painter, layout.TopBand(), {kAmber, {kLilac, kSky}, kSand}, QStringLiteral("ORVAX TERMINAL"));
  const Screen screen = layout.screen();
  PaintBand(painter, layout.BottomBand(), {kLilac, {kAmber, kTeal}, kLilac},
            QStringLiteral("STATION READY   %1 x %2").arg(screen.width).arg(screen.height));
  return image;
}

}  // namespace orvax::theme
