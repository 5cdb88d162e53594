#include "OrganizerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "DialogPictures.h"
#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

namespace {

// The band breaks around the title so that the label sits on black, as captions do on the
// desktop's bands; its pieces are cut like the keys.
void PaintTitleBand(QPainter& painter, const SubviewLook& look) {
  const QRectF band(look.band);
  const double gap = std::max(2.0, band.height() / 6);
  const double cut = band.height() * 0.3;
  const QRectF left(band.left(), band.top(), look.titleBox.left() - gap - band.left(), band.height());
  const double rightStart = look.titleBox.left() + look.titleBox.width() + gap;
  const QRectF right(rightStart, band.top(), band.right() - rightStart, band.height());
  for (const QRectF& piece : {left, right})
    if (piece.width() > 0)
      PaintPlate(painter, piece, look.accent, cut, 2.4, Corners(Corner::TopLeft) | Corner::BottomRight);
}

// One font for all the words, so that they read as one set: the largest at which each fits.
QFont WordFont(const std::vector<PaintedWord>& words) {
  QFont smallest;
  for (size_t i = 0; i < words.size(); ++i) {
    const QFont fitted = FittedFont({words[i].text}, words[i].box.size(), words[i].box.height() / 2);
    if (i == 0 || fitted.pixelSize() < smallest.pixelSize()) smallest = fitted;
  }
  return smallest;
}

// The fixed words name the values beside them: in the accent, apart from the values' neutral.
void PaintWords(QPainter& painter, const std::vector<PaintedWord>& words, const QColor& colour) {
  const QFont font = WordFont(words);
  for (const PaintedWord& word : words) PaintCaption(painter, word.box, word.text, colour, word.alignment, font);
}

}  // namespace

QImage OrganizerBackground(const OrganizerFrame& frame, const Layout& layout) {
  QImage image = ConsoleCanvas(frame.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintStandbyArea(painter, layout, frame.inlay, kAmber, QStringLiteral("ORGANIZER"), QStringLiteral("SELECT A VIEW"));
  PaintWell(painter, frame.overviewWell, layout.Scaled(8));
  PaintBand(painter, frame.heading, kAmber, QString());
  PaintBand(painter, frame.foot, kAmber, QStringLiteral("PERSONAL RECORDS"));
  for (size_t i = 0; i < frame.column.size(); ++i) {
    const QRectF piece(frame.column[i]);
    PaintPlate(painter, piece, kAmber, piece.width() * 0.4, i % 2 ? 3.2 : 1.6);
  }
  return image;
}

QImage SubviewBackground(const SubviewLook& look) {
  QImage image = ConsoleCanvas(look.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double rim = std::max(1.0, look.size.height() / 340.0);
  const double glow = rim * 2;
  const QPainterPath outline =
      ChamferedPath(QRectF(image.rect()), look.band.height() * 0.8, kAllCorners, rim / 2 + glow);
  PaintGlowOutline(painter, outline, Scaled(look.accent, 0.6), rim, glow);
  PaintTitleBand(painter, look);
  for (const QRect& well : look.wells) PaintWell(painter, well, look.band.height() / 4.0);
  PaintWords(painter, look.words, look.accent);
  return image;
}

QImage KeyTray(const QSize& size, const QColor& accent) {
  QImage image = ConsoleCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = ChamferedPath(QRectF(image.rect()), size.height() / 3.0, kAllCorners, 0.5);
  painter.fillPath(shape, WellColour());
  PaintGlowOutline(painter, shape, accent, 1, 0);
  return image;
}

}  // namespace orvax::theme
