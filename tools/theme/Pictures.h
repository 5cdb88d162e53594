#pragma once
// The still pictures of the Default theme, drawn with QPainter.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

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

// The whole desktop for one screen: frame bands, the empty program area and black room for the
// buttons and the scanner.
QImage DesktopBackground(const Layout& layout);

}  // namespace orvax::theme
