#pragma once
// The browser panel's own pictures.

#include <QColor>
#include <QSize>

#include "Movie.h"

namespace orvax::theme {

// A sweep turning round a ring of ticks, the way a scanner looks for a signal, while a page loads;
// loops seamlessly. Its first frame, shown while nothing loads, has the sweep at the top.
Movie BusyMovie(const QSize& size, const QColor& accent);

}  // namespace orvax::theme
