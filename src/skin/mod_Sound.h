#pragma once

#include <QString>

namespace orvax {

class Shell;

// Plays a sound of the theme folder: `mode` bit 0 returns at once, clear waits for the end; bit 3
// loops until the next sound. Always stops the short sound that is playing first; a missing file
// or an empty name then plays nothing, and nothing is said. Does nothing at all when sounds are off.
// The background sound is not touched.
void PlayWave(Shell& shell, const QString& name, int mode);

}  // namespace orvax
