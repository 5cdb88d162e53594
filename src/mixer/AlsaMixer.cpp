/*
 * Keeps one ALSA simple-mixer handle on the default control device and answers per-line reads and
 * writes through it. Open builds the handle step by step and closes it on any failed step, so
 * mixer_ is either loaded or null. Refresh either retries a failed open, at most once per
 * kOpenRetry, or takes pending events without blocking, and reopens on error or hang-up. Find maps
 * a line to the first of its element names that exists with the wanted capability; the four Read
 * and Write methods act on that element and give nothing or false when it is absent.
 */
#include "AlsaMixer.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <cstdio>
#include <vector>

#include "MixerLines.h"
#include "Percent.h"

namespace bexo {

namespace {

const char* const kDevice = "default";
constexpr std::chrono::seconds kOpenRetry{1};

// Swallows every library message; it is installed only while a QuietAlsa lives.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints every failed step of opening a card that is not there; on a machine without one
// that is ordinary, and the library says so once itself. The handler that was set comes back
// afterwards, so none of ours is left behind once the library is unloaded.
class QuietAlsa {
 public:
  // Saves the handler current at construction so the destructor restores exactly that one.
  QuietAlsa() : previous_(snd_lib_error) { snd_lib_error_set_handler(&Quiet); }
  ~QuietAlsa() { snd_lib_error_set_handler(previous_); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  snd_lib_error_handler_t previous_;
};

bool HasVolume(snd_mixer_elem_t* element) { return snd_mixer_selem_has_playback_volume(element); }
bool HasSwitch(snd_mixer_elem_t* element) { return snd_mixer_selem_has_playback_switch(element); }

}  // namespace

AlsaMixer::AlsaMixer() { Open(); }

AlsaMixer::~AlsaMixer() { Close(); }

void AlsaMixer::Open() {
  // Stamped before the attempt, so the one-second retry gate counts from its start.
  lastOpenTry_ = std::chrono::steady_clock::now();
  const QuietAlsa quiet;
  int error = snd_mixer_open(&mixer_, 0);
  // A failed open leaves no usable handle; clearing it keeps Close and Refresh treating the mixer
  // as absent.
  if (error < 0) mixer_ = nullptr;
  snd_hctl_t* hctl = nullptr;
  // Events are taken without waiting, so the control device must not block a read.
  if (error >= 0 &&
      ((error = snd_mixer_attach(mixer_, kDevice)) < 0 || (error = snd_mixer_get_hctl(mixer_, kDevice, &hctl)) < 0 ||
       (error = snd_hctl_nonblock(hctl, 1)) < 0 || (error = snd_mixer_selem_register(mixer_, nullptr, nullptr)) < 0 ||
       (error = snd_mixer_load(mixer_)) < 0))
    Close();
  // Only the first failure in the object's life prints; later failed retries stay silent, and a
  // successful open does not reset the flag.
  if (error >= 0 || toldMissing_) return;
  toldMissing_ = true;
  std::fprintf(stderr, "Bexo: no mixer (ALSA \"%s\": %s); every line reads as missing\n", kDevice, snd_strerror(error));
}

void AlsaMixer::Close() {
  if (mixer_) snd_mixer_close(mixer_);
  mixer_ = nullptr;
}

void AlsaMixer::Refresh() {
  if (!mixer_) {
    // A machine without a card would otherwise try, and have ALSA complain, at every read.
    if (std::chrono::steady_clock::now() - lastOpenTry_ >= kOpenRetry) Open();
    return;
  }
  const int count = snd_mixer_poll_descriptors_count(mixer_);
  // A count of zero or less means nothing to poll; the vector is then sized zero so no negative
  // size is requested.
  std::vector<pollfd> descriptors(count > 0 ? count : 0);
  if (count <= 0 || snd_mixer_poll_descriptors(mixer_, descriptors.data(), count) < 0) return;
  // Zero timeout: poll only checks readiness, and with nothing pending the loaded values stay as
  // they were.
  if (poll(descriptors.data(), descriptors.size(), 0) <= 0) return;
  unsigned short events = 0;
  snd_mixer_poll_descriptors_revents(mixer_, descriptors.data(), count, &events);
  // Error, hang-up or an invalid descriptor means the control device went away; a fresh Open
  // rebinds to whatever "default" is now, or leaves mixer_ null.
  if (events & (POLLERR | POLLHUP | POLLNVAL)) {
    Close();
    Open();
  } else if (events & POLLIN) {
    // Applies the queued changes to the loaded elements so the next reads see them.
    snd_mixer_handle_events(mixer_);
  }
}

snd_mixer_elem_t* AlsaMixer::Find(Line line, bool (*has)(snd_mixer_elem_t*)) const {
  if (!mixer_) return nullptr;
  snd_mixer_selem_id_t* id = nullptr;
  snd_mixer_selem_id_alloca(&id);
  for (const std::string& name : ElementNames(line)) {
    snd_mixer_selem_id_set_name(id, name.c_str());
    // Only index 0 of each name is searched.
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_elem_t* element = snd_mixer_find_selem(mixer_, id);
    // An element lacking the wanted capability is skipped, so for PcSpeaker a "PC Speaker" with no
    // volume lets "Beep" be tried.
    if (element && has(element)) return element;
  }
  return nullptr;
}

std::optional<LevelReading> AlsaMixer::ReadLevel(Line line) const {
  snd_mixer_elem_t* element = Find(line, HasVolume);
  if (!element) return std::nullopt;
  LevelReading reading;
  reading.name = snd_mixer_selem_get_name(element);
  snd_mixer_selem_get_playback_volume_range(element, &reading.min, &reading.max);
  // A failed read reports raw 0 while min and max stay as read.
  if (snd_mixer_selem_get_playback_volume(element, SND_MIXER_SCHN_FRONT_LEFT, &reading.raw) < 0) reading.raw = 0;
  return reading;
}

bool AlsaMixer::WriteLevel(Line line, float percent) {
  snd_mixer_elem_t* element = Find(line, HasVolume);
  if (!element) return false;
  long min = 0;
  long max = 0;
  snd_mixer_selem_get_playback_volume_range(element, &min, &max);
  // E.g. 50 percent of 0..31 is 15.5, which rounds to even 16.
  return snd_mixer_selem_set_playback_volume_all(element, RawOf(percent, min, max)) >= 0;
}

std::optional<bool> AlsaMixer::ReadMuted(Line line) const {
  snd_mixer_elem_t* element = Find(line, HasSwitch);
  if (!element) return std::nullopt;
  int on = 1;
  if (snd_mixer_selem_get_playback_switch(element, SND_MIXER_SCHN_FRONT_LEFT, &on) < 0) return std::nullopt;
  // A switch value of 0 means off, which is reported as muted.
  return on == 0;
}

bool AlsaMixer::WriteMuted(Line line, bool muted) {
  snd_mixer_elem_t* element = Find(line, HasSwitch);
  if (!element) return false;
  return snd_mixer_selem_set_playback_switch_all(element, muted ? 0 : 1) >= 0;
}

}  // namespace bexo
