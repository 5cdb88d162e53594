#pragma once
// Animated GIF files through giflib (Qt reads GIF but cannot write it).

#include <QString>

#include "Movie.h"

namespace orvax::theme {

// Writes the movie as a GIF89a that loops forever, all frames sharing one 256-colour palette of
// ramps from black to each of the movie's inks. Throws std::runtime_error on failure.
void WriteAnimatedGif(const QString& path, const Movie& movie);

}  // namespace orvax::theme
