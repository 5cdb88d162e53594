/*
 * Synthesizes mono float buffers at kSampleRate. RenderNotes mixes bell-like notes into silence of
 * a fixed length. RenderLoop sums tremolo drones after checking that each frequency fits whole
 * cycles into the loop. WriteWave saves a buffer as 16-bit PCM WAV through libsndfile, clipping
 * out-of-range samples.
 */
#include "Tones.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

namespace orvax::theme {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.004;

// Overtones make a plain sine sound like a soft bell; the higher ones fade sooner.
struct Overtone {
  double multiple;
  double share;
  double decayFactor;
};
// The shares sum to 1.0 (0.7 + 0.22 + 0.08) and every envelope stays at or below 1, so a single
// note never exceeds its level in magnitude.
constexpr Overtone kBell[] = {{1, 0.7, 1}, {2, 0.22, 1.8}, {3, 0.08, 2.6}};

double NoteEnvelope(double t, double seconds, double decayFactor) {
  // The attack ramps linearly from 0 to 1 over the first 4 ms, about 88 samples at 22050 Hz.
  const double attack = std::min(1.0, t / kAttackSeconds);
  // At t = seconds the fundamental (decayFactor 1) has fallen to e^-5, about 0.7%, and the third
  // overtone to e^-13.
  const double decay = std::exp(-5 * decayFactor * t / seconds);
  // The exponential never reaches zero: close it off so the note does not end on a step.
  const double release = std::min(1.0, (seconds - t) / kReleaseSeconds);
  return attack * decay * release;
}

void AddNote(Samples& samples, const Note& note) {
  const auto first = size_t(std::lround(note.startSeconds * kSampleRate));
  const auto count = size_t(std::lround(note.seconds * kSampleRate));
  // Samples past the buffer's end are dropped, so a note running beyond totalSeconds is cut short
  // rather than growing the buffer.
  for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
    const double t = double(i) / kSampleRate;
    double value = 0;
    for (const Overtone& o : kBell)
      value += o.share * NoteEnvelope(t, note.seconds, o.decayFactor) * std::sin(kTwoPi * note.hz * o.multiple * t);
    // Notes are added, not written, so overlapping notes mix; their sum can exceed 1, which
    // WriteWave clips.
    samples[first + i] += float(note.level * value);
  }
}

void RequireWholeCycles(double hz, double seconds) {
  const double cycles = hz * seconds;
  // Example: 440 Hz over 0.5 s is 220 cycles and passes; 441 Hz gives 220.5 and throws. The 1e-9
  // tolerance absorbs floating-point error.
  if (std::abs(cycles - std::round(cycles)) > 1e-9)
    throw std::invalid_argument(std::to_string(hz) + " Hz does not repeat within " + std::to_string(seconds) + " s");
}

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

Samples RenderNotes(const std::vector<Note>& notes, double totalSeconds) {
  // The length is rounded to the nearest sample.
  Samples samples(size_t(std::lround(totalSeconds * kSampleRate)), 0.0f);
  for (const Note& note : notes) AddNote(samples, note);
  return samples;
}

Samples RenderLoop(const std::vector<Drone>& drones, double seconds) {
  const auto count = size_t(std::lround(seconds * kSampleRate));
  RequireWholeCycles(kSampleRate, seconds);  // a whole number of samples
  for (const Drone& drone : drones) {
    RequireWholeCycles(drone.hz, seconds);
    RequireWholeCycles(drone.tremoloHz, seconds);
  }
  Samples samples(count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    double value = 0;
    for (const Drone& d : drones)
      value += d.level * (0.75 + 0.25 * std::sin(kTwoPi * d.tremoloHz * t)) * std::sin(kTwoPi * d.hz * t);
    samples[i] = float(value);
  }
  return samples;
}

void WriteWave(const QString& path, const Samples& samples) {
  const std::string name = path.toStdString();
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = 1;
  format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::unique_ptr<SNDFILE, SoundFileCloser> file(sf_open(name.c_str(), SFM_WRITE, &format));
  if (!file) throw std::runtime_error("cannot write " + name + ": " + sf_strerror(nullptr));
  // With clipping on, floats outside -1 to 1 saturate at full scale instead of wrapping.
  sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  if (sf_write_float(file.get(), samples.data(), sf_count_t(samples.size())) != sf_count_t(samples.size()))
    throw std::runtime_error("cannot write " + name + ": " + sf_strerror(file.get()));
  // release() hands the handle over, so sf_close runs once, here, where its result can be checked,
  // and not again in the deleter.
  if (sf_close(file.release()) != 0) throw std::runtime_error("cannot finish " + name);
}

}  // namespace orvax::theme
