/*
 * Paints the organizer's pictures as images: the panel's background, a sub-view's background and a
 * small tray that holds a row of keys. Each picture starts from an RGB32 canvas filled with
 * console black and is drawn with antialiasing. The panel background draws its standby area, the
 * overview well, the heading and foot bands, and the column pieces. A sub-view background draws a
 * rounded rim, the title band broken around its title, its wells, and its words in one shared
 * font.
 */
#include "OrganizerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "DialogPictures.h"
#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

// Column pieces take these inks in turn by index modulo two, so the first is sky, the second sand,
// and a third would be sky again.
const QColor kColumnInks[] = {kSky, kSand};

QImage BlackCanvas(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kConsoleBlack);
  return image;
}

// A bar with one round end, the outer one, and a square end towards what it leads to.
void PaintBandPiece(QPainter& painter, const QRectF& piece, bool roundLeft, const QColor& colour) {
  // A zero or negative width, such as a title gap that reaches the band's end, paints nothing.
  if (piece.width() <= 0) return;
  // The radius is half the shorter side, so a 40x10 piece gets radius 5 and a fully round end.
  const double radius = std::min(piece.height(), piece.width()) / 2;
  QPainterPath path;
  path.addRoundedRect(piece, radius, radius);
  // The added rectangle covers the inner rounded end, and winding fill unites it with the rounded
  // shape, so only the outer end stays round.
  path.addRect(roundLeft ? piece.adjusted(radius, 0, 0, 0) : piece.adjusted(0, 0, -radius, 0));
  path.setFillRule(Qt::WindingFill);
  painter.fillPath(path, colour);
}

// The band breaks around the title so that the label sits in a black gap, as captions do on the
// desktop's bands.
void PaintTitleBand(QPainter& painter, const SubviewLook& look) {
  const QRectF band(look.band);
  // The gap is a sixth of the band's height but at least 2 pixels; a 30-pixel band leaves 5 pixels
  // on each side of the title box.
  const double gap = std::max(2.0, band.height() / 6);
  PaintBandPiece(painter, QRectF(band.left(), band.top(), look.titleBox.left() - gap - band.left(), band.height()),
                 true, look.accent);
  const double rightStart = look.titleBox.left() + look.titleBox.width() + gap;
  PaintBandPiece(painter, QRectF(rightStart, band.top(), band.right() - rightStart, band.height()), false, look.accent);
}

// One font for all the words, so that they read as one set: the largest at which each fits.
QFont WordFont(const std::vector<PaintedWord>& words) {
  QFont smallest;
  for (size_t i = 0; i < words.size(); ++i) {
    const QFont fitted = FittedFont({words[i].text}, words[i].box.size(), words[i].box.height() / 2);
    // The first word's font seeds the result, and after that only a smaller pixel size replaces
    // it; an empty list returns a default QFont.
    if (i == 0 || fitted.pixelSize() < smallest.pixelSize()) smallest = fitted;
  }
  return smallest;
}

void PaintWords(QPainter& painter, const std::vector<PaintedWord>& words) {
  const QFont font = WordFont(words);
  for (const PaintedWord& word : words) PaintCaption(painter, word.box, word.text, kSand, word.alignment, font);
}

}  // namespace

QImage OrganizerBackground(const OrganizerFrame& frame, const Layout& layout) {
  QImage image = BlackCanvas(frame.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintStandbyArea(painter, layout, frame.inlay, QStringLiteral("ORGANIZER"), QStringLiteral("SELECT A VIEW"));
  PaintWell(painter, frame.overviewWell, layout.Scaled(6));
  PaintBand(painter, frame.heading, {kAmber, {kLilac, kSky}, kSand}, QString());
  PaintBand(painter, frame.foot, {kLilac, {kAmber, kTeal}, kLilac}, QStringLiteral("PERSONAL RECORDS"));
  for (size_t i = 0; i < frame.column.size(); ++i)
    painter.fillRect(frame.column[i], kColumnInks[i % std::size(kColumnInks)]);
  return image;
}

QImage SubviewBackground(const SubviewLook& look) {
  QImage image = BlackCanvas(look.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The rim thickens with the picture's height: 1 pixel up to a height of 260, and 2 pixels at
  // 520.
  const double rim = std::max(1.0, look.size.height() / 260.0);
  const double radius = look.band.height() / 2.0;
  painter.setPen(QPen(kFrameLine, rim));
  painter.setBrush(Qt::NoBrush);
  // Insetting by half the rim keeps the pen's full width inside the image.
  painter.drawRoundedRect(QRectF(image.rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius, radius);
  PaintTitleBand(painter, look);
  for (const QRect& well : look.wells) PaintWell(painter, well, radius / 3);
  PaintWords(painter, look.words);
  return image;
}

QImage KeyTray(const QSize& size, const QColor& accent) {
  QImage image = BlackCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = size.height() / 3.0;
  painter.setPen(QPen(accent, 1));
  painter.setBrush(WellColour());
  // The half-pixel inset puts the 1-pixel outline on whole pixels inside the image.
  painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  return image;
}

}  // namespace orvax::theme
