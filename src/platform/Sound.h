#pragma once
// Sound output in place of the platform's wave-sound call and multimedia control.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace orvax {

// Short sounds: one at a time, like the platform's PlaySound.
class SoundService {
 public:
  // Flag bits of Play, as the themes store them.
  static constexpr int kAsync = 1;  // return at once; clear: block until the sound has ended
  static constexpr int kLoop = 8;   // repeat until the next sound

  virtual ~SoundService() = default;
  // Stops the sound that is playing (an empty path only stops), then plays the wave file.
  // Returns whether a sound was started. Never reports errors: no device or a bad file is silence.
  virtual bool Play(const QString& path, int flags) = 0;
  // How long the wave file plays, in milliseconds; 0 when it cannot be played. Plays nothing.
  virtual qint64 Length(const QString& path) = 0;
};

// The media device that plays the looping background sound and measures alarm lengths; it plays
// beside the short sounds and is never stopped by them.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;
  virtual bool Open(const QString& waveFile) = 0;  // false (and closed) when the file cannot be played
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Prev() = 0;  // back to the start
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // In milliseconds; 0 when nothing is open.
  virtual qint64 Position() const = 0;
  virtual qint64 Length() const = 0;
  // Called on the user-interface thread when playback ends by itself (the position has reached the length).
  virtual void SetNotify(std::function<void()> onNotify) = 0;
};

// An open sound output: the short sounds and the background sound play through it.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual SoundService& Sound() = 0;
  virtual MediaDevice& Media() = 0;
};

// Where the sound output comes from. It is opened late, once the desktop is on screen: the libraries
// behind it are large and the device is slow to open.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  // Opens the output at `frequency` frames a second (0: the library's choice); nothing when there is
  // no library to load. An output without a device is silent, not missing.
  virtual std::unique_ptr<SoundOutput> Open(int frequency) = 0;
};

}  // namespace orvax
