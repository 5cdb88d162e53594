#pragma once
// The sound service and the media device on SDL2_mixer. One SdlAudio owns the mixer; the short
// sounds and the background sound each play on a channel of their own, so neither can cut off the
// other. Without an audio device everything stays silent and nothing is reported.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace orvax {

// The opened output device. SDL_mixer keeps its state per process, so at most one SdlAudio may
// exist at a time; create and destroy it on the user-interface thread, after and before everything
// that plays through it. The driver is SDL's choice, or the one named by SDL_AUDIODRIVER.
class SdlAudio {
 public:
  static constexpr int kShortSoundChannel = 0;
  static constexpr int kMediaChannel = 1;

  struct OutputFormat {
    int frequency = 0;  // frames per second
    int channels = 0;
    int bytesPerSample = 0;
  };

  // Opens the device at `frequency` frames a second; 0 or less takes the library's default.
  explicit SdlAudio(int frequency = 0);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }
  const OutputFormat& Format() const { return format_; }
  // Milliseconds of sound in that many bytes of the output format.
  qint64 BytesToMs(qint64 bytes) const;
  // Bytes of the output format for that many milliseconds, whole frames only.
  qint64 MsToBytes(qint64 ms) const;

  // `onFinished` runs whenever the channel stops playing, whether it ended or was halted: on the
  // audio thread, or on the thread that halted it. It must not call into SDL_mixer. An empty
  // function removes the handler; once that call returns, the old handler is no longer running.
  void SetChannelFinished(int channel, std::function<void()> onFinished);

 private:
  static void DispatchChannelFinished(int channel);

  bool sdlStarted_ = false;
  bool open_ = false;
  OutputFormat format_;
  std::mutex handlersMutex_;
  std::array<std::function<void()>, 2> finishedHandlers_;
};

// Short sounds, one at a time. Use it on the user-interface thread; a blocking Play (no kAsync)
// holds that thread until the sound has ended. kLoop always returns at once, since a loop only ends
// with the next Play.
class SdlSoundService : public SoundService {
 public:
  explicit SdlSoundService(SdlAudio& audio) : audio_(audio) {}
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool Play(const QString& path, int flags) override;
  qint64 Length(const QString& path) override;

 private:
  void StopCurrent();
  void WaitUntilEnded() const;

  SdlAudio& audio_;
  Mix_Chunk* current_ = nullptr;
};

// The background sound. The whole wave is decoded at Open. Stop keeps the position and a later
// Play resumes there; Play at the end starts again from the beginning. The position is measured
// with a clock while playing, so it may run a few milliseconds ahead of or behind what is heard.
// Create, use and destroy it on the user-interface thread: the notify is delivered there, through
// its event loop, and never after Stop, Close or destruction. One per SdlAudio, which keeps a
// single channel for it.
class SdlMediaDevice : public MediaDevice {
 public:
  explicit SdlMediaDevice(SdlAudio& audio);
  ~SdlMediaDevice() override;
  SdlMediaDevice(const SdlMediaDevice&) = delete;
  SdlMediaDevice& operator=(const SdlMediaDevice&) = delete;

  bool Open(const QString& waveFile) override;
  void Play() override;
  void Stop() override;
  void Prev() override;  // while playing, playback goes on from the start
  void Close() override;
  bool IsOpen() const override { return wave_ != nullptr; }
  qint64 Position() const override;
  qint64 Length() const override { return lengthMs_; }
  void SetNotify(std::function<void()> onNotify) override { onNotify_ = std::move(onNotify); }

 private:
  Mix_Chunk* ChunkFromPosition();
  void FreeRemainder();
  void PostEnded();
  void OnEnded(quint64 playback);

  SdlAudio& audio_;
  Mix_Chunk* wave_ = nullptr;
  Mix_Chunk* remainder_ = nullptr;  // the rest of wave_ when playing from the middle; shares its samples
  qint64 lengthMs_ = 0;
  qint64 startMs_ = 0;  // where the current playback started, or the position while stopped
  bool playing_ = false;
  QElapsedTimer clock_;
  // Numbers each Play, so an end reported for an earlier playback is recognised and dropped.
  std::atomic<quint64> playback_ = 0;
  std::function<void()> onNotify_;
  // Receives the ends posted from the audio thread; events still pending die with it.
  QObject endReceiver_;
};

}  // namespace orvax
