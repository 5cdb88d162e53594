#include "plugins/sound/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>

#include "platform/RegularFile.h"

namespace orvax {
namespace {

constexpr int kChannelCount = 2;
constexpr int kMixBufferFrames = 1024;

// SDL_mixer reports channel ends through a plain function pointer, so the one open SdlAudio is
// reached through here. Set before the audio thread starts and cleared after it has stopped.
SdlAudio* openAudio = nullptr;

// Without a sound card ALSA prints its failed look-ups to stderr; for us that is ordinary silence.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The wave is decoded whole from memory: SDL would open a pipe and wait for it, or read a device
// without end.
Mix_Chunk* LoadWave(const QString& path) {
  const FileContents wave = ReadRegularFile(path, read_limits::kSound);
  if (!wave.Read()) return nullptr;
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.bytes.constData(), int(wave.bytes.size())), 1);
}

}  // namespace

SdlAudio::SdlAudio(int frequency) {
  snd_lib_error_set_handler(&IgnoreAlsaError);
  // SDL would otherwise take over SIGINT and SIGTERM and turn them into events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdlStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!sdlStarted_ ||
      Mix_OpenAudio(frequency > 0 ? frequency : MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kMixBufferFrames) != 0)
    return;
  open_ = true;
  Uint16 sampleFormat = 0;
  Mix_QuerySpec(&format_.frequency, &sampleFormat, &format_.channels);
  format_.bytesPerSample = SDL_AUDIO_BITSIZE(sampleFormat) / 8;
  // Reserved, so that nothing playing on "any free channel" can ever take ours.
  Mix_AllocateChannels(kChannelCount);
  Mix_ReserveChannels(kChannelCount);
  openAudio = this;
  Mix_ChannelFinished(&SdlAudio::DispatchChannelFinished);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    openAudio = nullptr;
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

qint64 SdlAudio::BytesToMs(qint64 bytes) const {
  const qint64 frameBytes = qint64(format_.channels) * format_.bytesPerSample;
  if (frameBytes == 0) return 0;
  return bytes / frameBytes * 1000 / format_.frequency;
}

qint64 SdlAudio::MsToBytes(qint64 ms) const {
  const qint64 frameBytes = qint64(format_.channels) * format_.bytesPerSample;
  return ms * format_.frequency / 1000 * frameBytes;
}

void SdlAudio::SetChannelFinished(int channel, std::function<void()> onFinished) {
  std::lock_guard lock(handlersMutex_);
  finishedHandlers_.at(channel) = std::move(onFinished);
}

void SdlAudio::DispatchChannelFinished(int channel) {
  SdlAudio* audio = openAudio;
  if (!audio || channel < 0 || channel >= kChannelCount) return;
  std::lock_guard lock(audio->handlersMutex_);
  if (audio->finishedHandlers_[channel]) audio->finishedHandlers_[channel]();
}

SdlSoundService::~SdlSoundService() { StopCurrent(); }

bool SdlSoundService::Play(const QString& path, int flags) {
  StopCurrent();
  if (!audio_.IsOpen() || path.isEmpty()) return false;
  current_ = LoadWave(path);
  if (!current_) return false;
  const bool loop = flags & kLoop;
  if (Mix_PlayChannel(SdlAudio::kShortSoundChannel, current_, loop ? -1 : 0) < 0) {
    StopCurrent();
    return false;
  }
  if (!(flags & kAsync) && !loop) WaitUntilEnded();
  return true;
}

qint64 SdlSoundService::Length(const QString& path) {
  if (!audio_.IsOpen() || path.isEmpty()) return 0;
  Mix_Chunk* wave = LoadWave(path);
  if (!wave) return 0;
  const qint64 lengthMs = audio_.BytesToMs(wave->alen);
  Mix_FreeChunk(wave);
  return lengthMs;
}

void SdlSoundService::StopCurrent() {
  if (!current_) return;
  // The mixer reads the samples until the channel is halted.
  Mix_HaltChannel(SdlAudio::kShortSoundChannel);
  Mix_FreeChunk(current_);
  current_ = nullptr;
}

void SdlSoundService::WaitUntilEnded() const {
  while (Mix_Playing(SdlAudio::kShortSoundChannel)) SDL_Delay(5);
}

SdlMediaDevice::SdlMediaDevice(SdlAudio& audio) : audio_(audio) {
  audio_.SetChannelFinished(SdlAudio::kMediaChannel, [this] { PostEnded(); });
}

SdlMediaDevice::~SdlMediaDevice() {
  audio_.SetChannelFinished(SdlAudio::kMediaChannel, {});
  Close();
}

bool SdlMediaDevice::Open(const QString& waveFile) {
  Close();
  if (!audio_.IsOpen()) return false;
  Mix_Chunk* wave = LoadWave(waveFile);
  if (!wave) return false;
  // A wave shorter than a millisecond would end again as soon as a loop restarts it.
  const qint64 lengthMs = audio_.BytesToMs(wave->alen);
  if (lengthMs == 0) {
    Mix_FreeChunk(wave);
    return false;
  }
  wave_ = wave;
  lengthMs_ = lengthMs;
  return true;
}

void SdlMediaDevice::Play() {
  if (!wave_ || playing_) return;
  if (startMs_ >= lengthMs_) startMs_ = 0;
  Mix_Chunk* chunk = ChunkFromPosition();
  if (!chunk) return;
  ++playback_;
  if (Mix_PlayChannel(SdlAudio::kMediaChannel, chunk, 0) < 0) {
    FreeRemainder();
    return;
  }
  playing_ = true;
  clock_.start();
}

void SdlMediaDevice::Stop() {
  if (!playing_) return;
  startMs_ = Position();
  playing_ = false;
  Mix_HaltChannel(SdlAudio::kMediaChannel);
  FreeRemainder();
}

void SdlMediaDevice::Prev() {
  const bool wasPlaying = playing_;
  Stop();
  startMs_ = 0;
  if (wasPlaying) Play();
}

void SdlMediaDevice::Close() {
  Stop();
  if (wave_) Mix_FreeChunk(wave_);
  wave_ = nullptr;
  lengthMs_ = 0;
  startMs_ = 0;
}

qint64 SdlMediaDevice::Position() const {
  if (!playing_) return startMs_;
  return std::min(startMs_ + clock_.elapsed(), lengthMs_);
}

Mix_Chunk* SdlMediaDevice::ChunkFromPosition() {
  const qint64 offset = audio_.MsToBytes(startMs_);
  if (offset == 0) return wave_;
  // A chunk cannot be started in its middle, but a second chunk can start there on the same samples.
  remainder_ = Mix_QuickLoad_RAW(wave_->abuf + offset, Uint32(wave_->alen - offset));
  return remainder_;
}

void SdlMediaDevice::FreeRemainder() {
  if (remainder_) Mix_FreeChunk(remainder_);  // leaves the shared samples alone
  remainder_ = nullptr;
}

void SdlMediaDevice::PostEnded() {
  const quint64 playback = playback_;
  QMetaObject::invokeMethod(
      &endReceiver_, [this, playback] { OnEnded(playback); }, Qt::QueuedConnection);
}

void SdlMediaDevice::OnEnded(quint64 playback) {
  // A halt we caused, or an end that a later Stop or Play has overtaken, is no end of playback.
  if (!playing_ || playback != playback_) return;
  playing_ = false;
  startMs_ = lengthMs_;
  FreeRemainder();
  // A copy, because the notify may well replace itself.
  const std::function<void()> notify = onNotify_;
  if (notify) notify();
}

}  // namespace orvax
