#pragma once
// The still pictures of the Default theme, drawn with QPainter, and the drawing that every
// picture of the theme shares: chamfered panels of dark glass, glowing outlines, labels.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QStringList>

#include "Layout.h"

class QPainter;

namespace orvax::theme {

// A black picture of that size, for a picture or a movie frame to be drawn on.
QImage ConsoleCanvas(const QSize& size);

enum class Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
using Corners = QFlags<Corner>;
inline constexpr Corners kAllCorners =
    Corners(Corner::TopLeft) | Corner::TopRight | Corner::BottomLeft | Corner::BottomRight;

// `box` with the chosen corners cut at 45 degrees, `cut` pixels along each edge, moved `inset`
// pixels inwards all round. The cuts shrink with the inset, so that an inset outline runs
// parallel to the outer one at the same distance on every edge. A cut larger than half the box
// is clamped to half of its shorter side.
QPainterPath ChamferedPath(const QRectF& box, double cut, Corners corners = kAllCorners, double inset = 0);

// A thin line along `path` in `colour` with a soft halo around it, `glow` pixels wide on each
// side; zero glow draws the line alone. The halo and the line blend the colour into what lies
// beneath, so on black every shade is the colour dimmed towards black.
void PaintGlowOutline(QPainter& painter, const QPainterPath& path, const QColor& colour, double width, double glow);

// The glass a panel of that accent is made of: the accent faintly through near-black.
QColor GlassTint(const QColor& accent, double strength = 1);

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

// A chamfered key of tinted glass with a lamp stripe and its label; the lit variant, the one
// under the cursor, glows brighter in the same colour.
QImage KeyButton(const QString& label, const QColor& colour, bool lit, const ButtonStyle& style);

enum class Arrow { Up, Down };

// A small chamfered key with an arrow head, for stepping a value up or down.
QImage ArrowButton(Arrow arrow, const QColor& colour, bool lit, const QSize& size);

// The same small key with one letter, for a drive.
QImage LetterButton(QChar letter, const QColor& colour, bool lit, const QSize& size);

// The band's corner, plates and end lamp in the accent, slanting alike; the caption, when there
// is one, goes right-aligned into its box in the neutral text colour. The caption box is left
// black otherwise, for a label to sit on.
void PaintBand(QPainter& painter, const Band& band, const QColor& accent, const QString& caption);

// A plate of the frame: tinted glass with a glowing rim, the chosen corners cut by `cut`.
void PaintPlate(QPainter& painter, const QRectF& plate, const QColor& accent, double cut, double strength,
                Corners corners = kAllCorners);

// An area waiting for something to show: a chamfered glass frame over a quiet grid, corner
// brackets, a faint name and a subtitle in the accent. Lines and brackets scale with the screen.
void PaintStandbyArea(QPainter& painter, const Layout& layout, const QRect& area, const QColor& accent,
                      const QString& name, const QString& subtitle);

// The whole desktop for one screen: frame bands, the empty program area and black room for the
// buttons and the scanner.
QImage DesktopBackground(const Layout& layout);

}  // namespace orvax::theme
