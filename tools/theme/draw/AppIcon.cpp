/*
 * Draws the icon on a 16-unit grid scaled to `size`, painting onto a transparent premultiplied
 * image in order: the chamfered key with its glow outline, then the lamp stripe, then the chevron
 * and underscore.
 */
#include "AppIcon.h"

#include <QPainter>

#include "Palette.h"
#include "Pictures.h"

namespace orvax::theme {

QImage AppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // One grid unit. At size 32 each unit is 2 pixels, so the key is inset 2 pixels and the
  // chevron's tip sits at (15, 18).
  const double unit = size / 16.0;
  const QRectF key(unit, unit, size - 2 * unit, size - 2 * unit);
  const QPainterPath outline = ChamferedPath(key, 3 * unit, Corners(Corner::TopLeft) | Corner::BottomRight);
  painter.fillPath(outline, Mixed(kConsoleBlack, GlassTint(kSky), 0.8));
  PaintGlowOutline(painter, outline, kSky, unit * 0.5, unit * 0.6);

  const QRectF lamp(key.left() + 4 * unit, key.top() + 2 * unit, key.width() - 6 * unit, unit);
  painter.fillRect(lamp, Lit(kSky));

  QPen chevron(Lit(kSky), 1.4 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(chevron);
  painter.drawPolyline(QPolygonF{{4.5 * unit, 6 * unit}, {7.5 * unit, 9 * unit}, {4.5 * unit, 12 * unit}});
  painter.drawLine(QPointF(9 * unit, 12 * unit), QPointF(12 * unit, 12 * unit));
  return icon;
}

}  // namespace orvax::theme
