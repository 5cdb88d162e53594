#pragma once
// Animated GIF files through giflib (Qt reads GIF but cannot write it).

#include <QColor>
#include <QString>
#include <vector>

#include "Movie.h"

namespace orvax::theme {

// The 256 colours a movie is kept in: black, an even ramp from black towards each of its inks
// (one at least), then greys for what is left. The AVI movies take it too.
std::vector<QColor> MoviePalette(const std::vector<QColor>& inks);

// Writes the movie as a GIF89a that loops forever, all frames sharing one 256-colour palette of
// ramps from black to each of the movie's inks. Throws std::runtime_error on failure.
void WriteAnimatedGif(const QString& path, const Movie& movie);

}  // namespace orvax::theme
