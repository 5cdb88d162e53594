#pragma once
// Small wave files for tests that play sound.

#include <QString>

namespace orvax::testing {

// Writes a PCM RIFF WAVE file (16-bit mono, 22050 Hz) with a sine tone of `hz` at half of full
// scale lasting `ms` milliseconds; `ms` 0 gives a valid file without samples. Returns whether
// the whole file was written.
bool WriteToneWave(const QString& path, int ms, int hz);

}  // namespace orvax::testing
