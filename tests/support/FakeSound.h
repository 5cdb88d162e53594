#pragma once
// Recording stand-ins for the sound service and the media device. Both write what they were asked
// into `calls`, in order, so a test can check sequences such as "stop", "prev", "play".

#include <QHash>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace orvax::testing {

// Records "play:<path>:<flags>". Play answers whether a sound would have started: a non-empty
// path, unless `playable` is false.
class FakeSoundService : public SoundService {
 public:
  bool Play(const QString& path, int flags) override {
    calls.push_back("play:" + path.toStdString() + ":" + std::to_string(flags));
    return playable && !path.isEmpty();
  }
  qint64 Length(const QString& path) override { return lengths.value(path, 0); }

  bool playable = true;
  QHash<QString, qint64> lengths;  // by path; others are 0
  std::vector<std::string> calls;
};

// Records "open:<path>", "play", "stop", "prev", "close". Open succeeds unless `openSucceeds` is
// false. The test sets `length` and `position` (reported only while open) and calls FireNotify
// to stand for the end of playback; Prev rewinds `position` and Close forgets both.
class FakeMediaDevice : public MediaDevice {
 public:
  bool Open(const QString& waveFile) override {
    calls.push_back("open:" + waveFile.toStdString());
    open = openSucceeds;
    return open;
  }
  void Play() override { calls.push_back("play"); }
  void Stop() override { calls.push_back("stop"); }
  void Prev() override {
    calls.push_back("prev");
    position = 0;
  }
  void Close() override {
    calls.push_back("close");
    open = false;
    position = 0;
    length = 0;
  }
  bool IsOpen() const override { return open; }
  qint64 Position() const override { return open ? position : 0; }
  qint64 Length() const override { return open ? length : 0; }
  void SetNotify(std::function<void()> onNotify) override { notify = std::move(onNotify); }

  // Calls the notify as the real device does when playback has ended; does nothing when none is set.
  void FireNotify() {
    if (notify) notify();
  }

  bool openSucceeds = true;
  bool open = false;
  qint64 position = 0;
  qint64 length = 0;
  std::function<void()> notify;
  std::vector<std::string> calls;
};

}  // namespace orvax::testing
