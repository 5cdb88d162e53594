#pragma once
// The sound output as a library of ours loaded at run time, and the wave files' rate it is opened at.

#include <QString>

#include "platform/Sound.h"

namespace orvax {

// The one function the sound library exports, with C linkage, as "orvax_open_sound_output": opens its
// output (never null; silent without a device).
using OpenSoundOutputFunction = SoundOutput*(int frequency);

// Loads the sound library "orvax-sound" from `folder` (see ResolvePluginFunction) at the first Open.
class PluginSoundLibrary : public SoundLibrary {
 public:
  explicit PluginSoundLibrary(QString folder) : folder_(std::move(folder)) {}
  std::unique_ptr<SoundOutput> Open(int frequency) override;

 private:
  QString folder_;
  bool looked_ = false;
  OpenSoundOutputFunction* open_ = nullptr;
};

// The sample rate of a RIFF wave file, from its format chunk within its first 64 KiB; 0 when the
// file is no readable wave.
int WaveFrequency(const QString& path);

}  // namespace orvax
