#pragma once
// The desktop animation: a radar-like scanner with a sweeping beam and a column of block meters.

#include <QSize>

#include "Movie.h"

namespace orvax::theme {

// One full turn of the beam; the last frame leads seamlessly into the first.
Movie ScannerMovie(const QSize& size);

}  // namespace orvax::theme
