#pragma once
// The dialogs' pictures and movies: chamfered console panels, and the looping signal lights that
// tell how serious a message is.

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "Movie.h"

class QPainter;

namespace orvax::theme {

// Dark panels framed in the dialog's colour: lists and texts sit on wells, movies in bays.
struct DialogLook {
  QSize size;
  int chamfer;  // how far each corner is cut back, along each edge
  QColor accent;
  QString title;
  std::vector<QRect> wells;
  std::vector<QRect> bays;
};

// The colour of a well, and so the background of the texts that sit on one.
QColor WellColour();

// A well: a dark chamfered panel with a quiet rim, for a list or a text to sit on.
void PaintWell(QPainter& painter, const QRect& well, double cut);

// An octagon: the rectangle with its corners cut, a glowing frame in the accent colour, the title
// in a band of lit glass along the top that follows the cut corners.
QImage DialogBackground(const DialogLook& look);

// The octagon as the window's outline, in pixels along the picture's edges, its first point
// repeated at the end so that the outline closes.
QPolygon DialogOutline(const QSize& size, int chamfer);

// A round lamp that pulses while two beams turn around it, one full turn per loop.
Movie SignalLightMovie(int side, const QColor& colour);

// The power symbol, glowing up and fading slowly.
Movie PowerMovie(int side, const QColor& colour);

}  // namespace orvax::theme
