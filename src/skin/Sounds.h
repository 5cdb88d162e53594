#pragma once

#include <QString>

namespace orvax {

class Shell;

// Plays a sound of the theme folder: `mode` bit 0 returns at once, clear waits for the end; bit 3
// loops until the next sound. Always stops the short sound that is playing first; a missing file
// or an empty name then plays nothing, and nothing is said. Does nothing at all when sounds are off.
// The background sound is not touched.
void PlayWave(Shell& shell, const QString& name, int mode);

// The looping background sound: remembers the theme sound `name` as the background and plays it
// on the media device. No device, or a file it cannot play: silence, and nothing is said.
void PlayBackgroundSound(Shell& shell, const QString& name);
// Plays the remembered background sound again from its start, once the device has been closed;
// nothing when there is none.
void ResumeBackgroundSound(Shell& shell);

}  // namespace orvax
