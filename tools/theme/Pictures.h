#pragma once
// The still pictures of the Default theme, drawn with QPainter.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "Layout.h"

class QPainter;

namespace orvax::theme {

// A bold sans-serif font (DejaVu, else Liberation, else whatever sans-serif the machine has) at
// the largest pixel size up to maxPixelSize at which each of `texts` fits into `box`.
QFont FittedFont(const QStringList& texts, const QSize& box, int maxPixelSize);

// Draws `text` in the fitted font, vertically centred in `box`.
void PaintCaption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal, int maxPixelSize);
void PaintCaption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal, const QFont& font);

// Right-angled brackets of `length` at the four corners of `box`, drawn with the painter's pen.
void PaintCornerBrackets(QPainter& painter, const QRectF& box, double length);

// The size and label font shared by a set of buttons, so that their labels match: the font is
// the largest at which the longest label still fits.
struct ButtonStyle {
  QSize size;
  QFont font;
};
ButtonStyle ButtonStyleFor(const QSize& size, const QStringList& labels);

// A capsule with its label on the console background; the lit variant is the one under the cursor.
QImage RoundedButton(const QString& label, const QColor& colour, bool lit, const ButtonStyle& style);

enum class Arrow { Up, Down };

// A small rounded key with an arrow head, for stepping a value up or down.
QImage ArrowButton(Arrow arrow, const QColor& colour, bool lit, const QSize& size);

// How a band of the frame is coloured.
struct BandLook {
  QColor elbow;
  std::vector<QColor> segments;  // taken in turn for the band's segments, left to right
  QColor caption;
};

// The band's elbow, segments and end cap, when it has one; the caption goes right-aligned into
// its black box.
void PaintBand(QPainter& painter, const Band& band, const BandLook& look, const QString& caption);

// An area waiting for something to show: a quiet framed grid with corner brackets, a faint name
// and a subtitle. Lines and brackets scale with the screen.
void PaintStandbyArea(QPainter& painter, const Layout& layout, const QRect& area, const QString& name,
                      const QString& subtitle);

// The whole desktop for one screen: frame bands, the empty program area and black room for the
// buttons and the scanner.
QImage DesktopBackground(const Layout& layout);

}  // namespace orvax::theme
