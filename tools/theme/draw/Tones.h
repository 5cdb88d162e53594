#pragma once
// Synthesized sounds of the Default theme, written as 16-bit PCM wave files through libsndfile.

#include <QString>
#include <vector>

namespace orvax::theme {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // mono, -1 to 1

// A struck note: quick attack, then a decay that has died away when the note ends.
struct Note {
  double hz;
  double startSeconds;
  double seconds;
  double level;
};

Samples RenderNotes(const std::vector<Note>& notes, double totalSeconds);

// A steady tone whose loudness swells and ebbs at tremoloHz.
struct Drone {
  double hz;
  double level;
  double tremoloHz;
};

// A loop of `seconds` that repeats without a click: every tone and every swell completes whole
// cycles in it, so the sample after the last is the first. Throws std::invalid_argument when a
// frequency does not fit whole cycles into the loop.
Samples RenderLoop(const std::vector<Drone>& drones, double seconds);

// Throws std::runtime_error when the file cannot be written.
void WriteWave(const QString& path, const Samples& samples);

}  // namespace orvax::theme
