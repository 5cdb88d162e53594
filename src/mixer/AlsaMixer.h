#pragma once
// One session with the default card's ALSA simple mixer, kept open. Values read are those of the
// last Refresh, which takes in what the card announced since (changes by other processes too).

#include <chrono>
#include <optional>
#include <string>

#include "BexoControl.h"

struct _snd_mixer;
struct _snd_mixer_elem;

namespace bexo {

struct LevelReading {
  std::string name;  // the element's name
  long min = 0;
  long max = 0;
  long raw = 0;  // the first channel's value
};

class AlsaMixer {
 public:
  // Opens the mixer of the "default" control device; when that fails every line is missing, and
  // the first failure says so on stderr in one line.
  AlsaMixer();
  ~AlsaMixer();

  // Takes in the changes announced since the last call, without waiting. Reopens the mixer when the
  // card went away; a mixer that could not be opened is tried again at most once a second.
  void Refresh();
  AlsaMixer(const AlsaMixer&) = delete;
  AlsaMixer& operator=(const AlsaMixer&) = delete;

  // The line's playback volume, or nothing when the mixer, the line or its volume is missing.
  std::optional<LevelReading> ReadLevel(Line line) const;
  // Sets every channel of the line's volume to the percent of its range; false when missing.
  bool WriteLevel(Line line, float percent);
  // Whether the line's playback switch is off on its first channel; nothing when missing.
  std::optional<bool> ReadMuted(Line line) const;
  // Switches every channel of the line off (muted) or on; false when missing.
  bool WriteMuted(Line line, bool muted);

 private:
  void Open();
  void Close();
  _snd_mixer_elem* Find(Line line, bool (*has)(_snd_mixer_elem*)) const;

  _snd_mixer* mixer_ = nullptr;
  std::chrono::steady_clock::time_point lastOpenTry_;
  bool toldMissing_ = false;
};

}  // namespace bexo
