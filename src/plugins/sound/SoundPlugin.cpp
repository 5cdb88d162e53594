// The sound library's entry point: the shell loads this library once its desktop is on screen, so
// that SDL and the audio libraries it pulls in cost nothing before the first frame.

#include "platform/SoundPlugin.h"

#include <memory>

#include "plugins/sound/SdlSound.h"

namespace orvax {
namespace {

class SdlSoundOutput : public SoundOutput {
 public:
  explicit SdlSoundOutput(int frequency) : audio_(frequency), sound_(audio_), media_(audio_) {}
  SoundService& Sound() override { return sound_; }
  MediaDevice& Media() override { return media_; }

 private:
  // Declared first, destroyed last: the players stop before the device closes.
  SdlAudio audio_;
  SdlSoundService sound_;
  SdlMediaDevice media_;
};

}  // namespace
}  // namespace orvax

extern "C" __attribute__((visibility("default"))) orvax::SoundOutput* orvax_open_sound_output(int frequency) {
  return new orvax::SdlSoundOutput(frequency);
}
