#pragma once
// The security panel's movies: a padlock guarded by a turning ring, and a row of cells that an
// access sweep runs along. Both are drawn in one ink on black.

#include <QColor>
#include <QSize>

#include "Movie.h"

namespace orvax::theme {

// A padlock in a ring of ticks; one bright tick goes round with a fading tail, one turn per loop.
Movie LockMovie(int side, const QColor& colour);

// A row of square cells; a bright cell sweeps from left to right with a fading tail.
Movie AccessSweepMovie(const QSize& size, const QColor& colour);

}  // namespace orvax::theme
