/*
 * Exercises SdlAudio, SdlSoundService and SdlMediaDevice against real SDL drivers, chosen through
 * SDL_AUDIODRIVER. The disk fixture reads back what the disk driver writes through DiskOutput and
 * checks peaks and loud milliseconds in the stream's own time. The dummy fixture only measures
 * wall-clock timing and notify callbacks. Notify callbacks arrive only through the Qt event loop,
 * so tests drive it with PumpEvents. Tests that sleep without pumping check that an end reported
 * before a restart, stop, close or destroy is never delivered.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/sound/SdlSound.h"
#include "support/ScopedEnv.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"
#include "support/WaveFile.h"

namespace orvax {
namespace {

using testing::ScopedEnv;
using testing::StderrCapture;
using testing::TempDir;
using testing::WriteToneWave;

// Runs the event loop until `done` answers true or `limitMs` have passed.
void PumpEvents(int limitMs, const std::function<bool()>& done = {}) {
  // Each pass runs pending events for at most 10 ms and then sleeps 2 ms so the loop does not
  // spin; with no `done` only the time limit ends it.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < limitMs && !(done && done())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// What SDL's disk driver has written so far: a raw stream in the mixer's output format, growing in
// real time. Positions are byte offsets into it; time is measured in the stream's own milliseconds,
// so a slow machine makes the tests slower, not wrong.
class DiskOutput {
 public:
  DiskOutput(std::string path, const SdlAudio& audio) : path_(std::move(path)), audio_(audio) {}

  // Opening at the end makes tellg the file size; before the driver has created the file the
  // stream fails and this answers 0.
  qint64 End() const {
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    return in ? qint64(in.tellg()) : 0;
  }

  // Waits until `ms` more milliseconds have been written and returns the end then.
  qint64 Await(int ms) const {
    // The target is relative to the current end, so already buffered data never counts toward the
    // wait.
    const qint64 target = End() + audio_.MsToBytes(ms);
    QElapsedTimer stall;
    stall.start();
    while (End() < target) {
      // A non-fatal failure after 30 s without reaching the target, so a dead driver cannot hang
      // the suite; the caller then gets whatever end exists.
      if (stall.elapsed() > 30000) {
        ADD_FAILURE() << "the disk driver stopped writing " << path_;
        break;
      }
      QThread::msleep(5);
    }
    return End();
  }

  // The largest sample magnitude in [from, to).
  int Peak(qint64 from, qint64 to) const {
    int peak = 0;
    // Widening to int before abs lets -32768 count as 32768.
    for (int16_t sample : Samples(from, to)) peak = std::max(peak, std::abs(int(sample)));
    return peak;
  }

  // How many milliseconds of [from, to) carry sound, in 10 ms steps.
  qint64 LoudMs(qint64 from, qint64 to) const {
    // Only whole 10 ms steps are checked and a partial tail is dropped: a range of 25 ms gives two
    // steps, so at most 20 loud ms.
    const qint64 step = audio_.MsToBytes(10);
    qint64 loud = 0;
    for (qint64 at = from; at + step <= to; at += step) {
      if (Peak(at, at + step) > kLoud) loud += 10;
    }
    return loud;
  }

 private:
  static constexpr int kLoud = 4000;  // the test tones peak near 16000

  std::vector<int16_t> Samples(qint64 from, qint64 to) const {
    // Bytes halved to samples: an odd trailing byte is dropped and an inverted range gives no
    // samples.
    std::vector<int16_t> samples(size_t(std::max<qint64>(0, to - from) / 2));
    std::ifstream in(path_, std::ios::binary);
    // If the file is shorter than the range the read stops early and the rest stays zero, so a
    // missing tail reads as silence.
    in.seekg(from);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    return samples;
  }

  std::string path_;
  // Held by reference, so the fixture declares `output` after `audio`.
  const SdlAudio& audio_;
};

// Real sound through SDL's disk driver: whatever the mixer plays ends up in output.raw.
class SdlSoundDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(audio.IsOpen());
    // Samples() reads int16_t values, so any other sample width would make every check
    // meaningless.
    ASSERT_EQ(audio.Format().bytesPerSample, 2) << "the checks read 16-bit samples";
  }

  QString Tone(const QString& name, int ms) {
    EXPECT_TRUE(WriteToneWave(dir.Path(name), ms, 440));
    return dir.Path(name);
  }

  // Lets what was mixed before now reach the file, then listens to the next `ms` milliseconds.
  int PeakOfTheNext(int ms) {
    // Skipping 100 ms first lets sound mixed before the call drain out before listening starts.
    const qint64 from = output.Await(100);
    return output.Peak(from, output.Await(ms));
  }

  TempDir dir;
  // Declared before `audio`, so both variables are set when it is constructed, and restored only
  // after it is destroyed.
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv outputFile{"SDL_DISKAUDIOFILE", dir.Local("output.raw")};
  SdlAudio audio;
  SdlSoundService sound{audio};
  SdlMediaDevice media{audio};
  DiskOutput output{dir.Local("output.raw"), audio};
};

TEST_F(SdlSoundDiskTest, PlayedSoundReachesTheOutputOnce) {
  // Taken before Play so the whole tone lies after `start`; 700 ms covers the 300 ms tone plus
  // output latency, and 40 ms allows about four 10 ms steps of edge error.
  const qint64 start = output.End();
  ASSERT_TRUE(sound.Play(Tone("tone.wav", 300), SoundService::kAsync));
  const qint64 end = output.Await(700);
  EXPECT_NEAR(output.LoudMs(start, end), 300, 40);
}

struct UnplayableFile {
  const char* label;
  const char* name;                    // empty: the empty path
  std::optional<std::string> content;  // nullopt: no such file
};

class SdlSoundUnplayableTest : public SdlSoundDiskTest, public ::testing::WithParamInterface<UnplayableFile> {
 protected:
  QString Prepare() {
    const UnplayableFile& file = GetParam();
    // An empty name stands for the empty path, not a file in the temp folder.
    if (!*file.name) return {};
    // With no content nothing is written, so the path names a missing file.
    if (file.content) dir.Write(file.name, *file.content);
    return dir.Path(file.name);
  }
};

TEST_P(SdlSoundUnplayableTest, PlaysNothing) {
  const QString path = Prepare();
  // Synchronous, asynchronous and looping plays must all refuse the file.
  for (int flags : {0, SoundService::kAsync, SoundService::kAsync | SoundService::kLoop}) {
    SCOPED_TRACE(flags);
    EXPECT_FALSE(sound.Play(path, flags));
  }
  EXPECT_EQ(PeakOfTheNext(200), 0);
}

TEST_P(SdlSoundUnplayableTest, HasNoLength) { EXPECT_EQ(sound.Length(Prepare()), 0); }

TEST_P(SdlSoundUnplayableTest, MediaDeviceDoesNotOpenIt) {
  // Opening a good file first shows that the failed open leaves nothing open, not even the earlier
  // file, so the later Play stays silent.
  ASSERT_TRUE(media.Open(Tone("good.wav", 100)));
  EXPECT_FALSE(media.Open(Prepare()));
  EXPECT_FALSE(media.IsOpen());
  EXPECT_EQ(media.Length(), 0);
  media.Play();
  EXPECT_EQ(PeakOfTheNext(200), 0);
}

// A RIFF header that promises a wave, with nothing behind it.
const std::string kTruncatedWave = std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16);

// The label becomes the test name suffix.
INSTANTIATE_TEST_SUITE_P(SdlFiles, SdlSoundUnplayableTest,
                         ::testing::Values(UnplayableFile{"EmptyPath", "", std::nullopt},
                                           UnplayableFile{"MissingFile", "missing.wav", std::nullopt},
                                           UnplayableFile{"EmptyFile", "empty.wav", std::string()},
                                           UnplayableFile{"NotAWave", "text.wav",
                                                          std::string("just some text, no sound")},
                                           UnplayableFile{"TruncatedWave", "cut.wav", kTruncatedWave}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SdlSoundDiskTest, LengthIsMeasuredWithoutPlaying) {
  // The length comes from the file with a 2 ms tolerance, and the silence after it shows measuring
  // did not start playback.
  EXPECT_NEAR(sound.Length(Tone("tone.wav", 600)), 600, 2);
  EXPECT_EQ(PeakOfTheNext(200), 0);
}

TEST_F(SdlSoundDiskTest, WaveWithoutSamplesPlaysNothing) {
  // A zero-millisecond tone is a valid wave header with no samples.
  ASSERT_TRUE(WriteToneWave(dir.Path("silent.wav"), 0, 440));
  EXPECT_FALSE(sound.Play(dir.Path("silent.wav"), SoundService::kAsync | SoundService::kLoop));
  EXPECT_FALSE(media.Open(dir.Path("silent.wav")));
}

struct NextSound {
  const char* label;
  const char* name;  // empty: the empty path
  int toneMs;        // 0: leave the file missing
};

class SdlSoundNextPlayTest : public SdlSoundDiskTest, public ::testing::WithParamInterface<NextSound> {};

TEST_P(SdlSoundNextPlayTest, StopsTheSoundThatIsStillPlaying) {
  ASSERT_TRUE(sound.Play(Tone("long.wav", 5000), SoundService::kAsync));
  // Confirms the long sound is audible before the next Play, so the later silence is owed to that
  // Play.
  ASSERT_GT(PeakOfTheNext(100), 0);

  const NextSound& next = GetParam();
  // An empty name gives an empty QString; otherwise the path is built even when the file is left
  // missing.
  const QString path = *next.name ? dir.Path(next.name) : QString();
  if (next.toneMs > 0) Tone(next.name, next.toneMs);
  // Its result is not checked: even a Play that fails must stop the long sound.
  sound.Play(path, SoundService::kAsync);
  // Waits out the short tone (100 ms) plus latency, so only the long sound could still be heard
  // afterwards.
  output.Await(next.toneMs + 100);
  EXPECT_EQ(PeakOfTheNext(300), 0) << "the long sound goes on";
}

INSTANTIATE_TEST_SUITE_P(SdlSounds, SdlSoundNextPlayTest,
                         ::testing::Values(NextSound{"EmptyPath", "", 0}, NextSound{"MissingFile", "missing.wav", 0},
                                           NextSound{"ShortSound", "short.wav", 100}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SdlSoundDiskTest, LoopRepeatsUntilTheNextPlay) {
  // Without kAsync as well: a loop only ends with the next Play, so it cannot block.
  ASSERT_TRUE(sound.Play(Tone("beep.wav", 100), SoundService::kLoop));
  const qint64 start = output.Await(50);
  // 450 of 500 ms loud: a looping 100 ms beep may leave only short gaps between repeats.
  EXPECT_GE(output.LoudMs(start, output.Await(500)), 450);

  // Playing the empty path is what ends the loop.
  sound.Play(QString(), SoundService::kAsync);
  EXPECT_EQ(PeakOfTheNext(300), 0);
}

TEST_F(SdlSoundDiskTest, ShortSoundsLeaveTheBackgroundSoundPlaying) {
  ASSERT_TRUE(media.Open(Tone("background.wav", 5000)));
  media.Play();
  // The sound service's play and stop must not touch the media device's background sound.
  sound.Play(Tone("click.wav", 100), SoundService::kAsync);
  sound.Play(QString(), SoundService::kAsync);
  const qint64 from = output.Await(100);
  // 290 of 300 ms loud: the background has to carry on almost without a gap.
  EXPECT_GE(output.LoudMs(from, output.Await(300)), 290);
}

TEST_F(SdlSoundDiskTest, MediaPlayResumesWhereStopLeftOff) {
  bool ended = false;
  media.SetNotify([&] { ended = true; });
  ASSERT_TRUE(media.Open(Tone("background.wav", 1000)));
  const qint64 start = output.End();
  media.Play();
  output.Await(300);
  media.Stop();
  // Stop keeps the position instead of rewinding it.
  EXPECT_GT(media.Position(), 0);
  EXPECT_EQ(PeakOfTheNext(200), 0);
  media.Play();
  // The end callback is only delivered while events are pumped.
  PumpEvents(30000, [&] { return ended; });
  ASSERT_TRUE(ended);
  // Starting over would have played the first part twice.
  EXPECT_NEAR(output.LoudMs(start, output.Await(200)), 1000, 100);
}

// Only time matters here; the dummy driver plays in real time into nothing.
class SdlSoundDummyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(audio.IsOpen()); }

  QString Tone(const QString& name, int ms) {
    EXPECT_TRUE(WriteToneWave(dir.Path(name), ms, 440));
    return dir.Path(name);
  }

  TempDir dir;
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  SdlAudio audio;
  SdlSoundService sound{audio};
  // Held by pointer so the ending tests can destroy the device mid-test with reset.
  std::unique_ptr<SdlMediaDevice> media = std::make_unique<SdlMediaDevice>(audio);
};

TEST_F(SdlSoundDummyTest, PlayWithoutAsyncReturnsOnlyAfterTheSoundHasEnded) {
  const QString path = Tone("tone.wav", 400);
  for (int flags : {0, 2}) {  // 2, "no default sound", does not make it asynchronous
    SCOPED_TRACE(flags);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(sound.Play(path, flags));
    // 350 against a 400 ms tone leaves 50 ms for timer slack.
    EXPECT_GE(clock.elapsed(), 350);
  }
}

TEST_F(SdlSoundDummyTest, NotifyComesAtTheEndAndTheLoopRestartsTheSound) {
  ASSERT_TRUE(media->Open(Tone("background.wav", 200)));
  EXPECT_NEAR(media->Length(), 200, 2);
  EXPECT_EQ(media->Position(), 0);

  std::vector<qint64> notifiedAt;
  QElapsedTimer clock;
  media->SetNotify([&] {
    // At the end the position has reached the length exactly.
    EXPECT_EQ(media->Position(), media->Length());
    notifiedAt.push_back(clock.elapsed());
    // Only the first end restarts the sound: Stop, Prev to rewind, then Play. The second end is
    // left alone.
    if (notifiedAt.size() < 2) {
      media->Stop();
      media->Prev();
      media->Play();
    }
  });
  clock.start();
  media->Play();
  PumpEvents(30000, [&] { return notifiedAt.size() == 2; });
  // 400 more ms of pumping would catch a third notify that should not come.
  PumpEvents(400);

  ASSERT_EQ(notifiedAt.size(), 2u);
  // Each end comes no earlier than 150 ms into a 200 ms sound, so neither is reported early.
  EXPECT_GE(notifiedAt[0], 150);
  EXPECT_GE(notifiedAt[1] - notifiedAt[0], 150);
  EXPECT_EQ(media->Position(), media->Length());
}

TEST_F(SdlSoundDummyTest, AnEndOvertakenByARestartIsNotReported) {
  ASSERT_TRUE(media->Open(Tone("background.wav", 300)));
  int notifies = 0;
  qint64 notifiedAfter = 0;
  QElapsedTimer clock;
  media->SetNotify([&] {
    ++notifies;
    notifiedAfter = clock.elapsed();
  });
  media->Play();
  // The sleep outlasts the 300 ms sound, so its end is queued but not delivered before the
  // restart.
  QThread::msleep(600);  // the end is reported meanwhile, but no events run
  media->Stop();
  media->Prev();
  clock.start();
  media->Play();
  PumpEvents(30000, [&] { return notifies > 0; });
  PumpEvents(400);
  // Exactly one notify, at least 250 ms after the restart, means the stale end was dropped and the
  // new end reported.
  EXPECT_EQ(notifies, 1);
  EXPECT_GE(notifiedAfter, 250) << "the old end was taken for the new one";
}

enum class Ending { Stop, Close, Destroy };

struct UnwantedNotify {
  const char* label;
  Ending ending;
  bool afterTheSoundEnded;  // the end is reported but not yet delivered when the device is ended
};

class SdlMediaEndingTest : public SdlSoundDummyTest, public ::testing::WithParamInterface<UnwantedNotify> {};

TEST_P(SdlMediaEndingTest, NoNotifyFollows) {
  const UnwantedNotify& param = GetParam();
  bool notified = false;
  // A 100 ms sound with a 400 ms sleep has ended before the ending step; a 300 ms sound with a 100
  // ms sleep is still playing.
  ASSERT_TRUE(media->Open(Tone("background.wav", param.afterTheSoundEnded ? 100 : 300)));
  media->SetNotify([&] { notified = true; });
  media->Play();
  QThread::msleep(param.afterTheSoundEnded ? 400 : 100);  // no events run meanwhile

  switch (param.ending) {
    case Ending::Stop:
      media->Stop();
      EXPECT_TRUE(media->IsOpen());
      break;
    case Ending::Close:
      media->Close();
      EXPECT_FALSE(media->IsOpen());
      EXPECT_EQ(media->Position(), 0);
      EXPECT_EQ(media->Length(), 0);
      break;
    case Ending::Destroy:
      // Destroying the device while its end may be queued must not let the callback run
      // afterwards.
      media.reset();
      break;
  }
  // 600 ms is longer than any sound left playing, so a late notify would surely arrive here.
  PumpEvents(600);
  EXPECT_FALSE(notified);
}

INSTANTIATE_TEST_SUITE_P(SdlEndings, SdlMediaEndingTest,
                         ::testing::Values(UnwantedNotify{"StopWhilePlaying", Ending::Stop, false},
                                           UnwantedNotify{"CloseWhilePlaying", Ending::Close, false},
                                           UnwantedNotify{"DestroyWhilePlaying", Ending::Destroy, false},
                                           UnwantedNotify{"StopBeforeTheEndIsDelivered", Ending::Stop, true},
                                           UnwantedNotify{"CloseBeforeTheEndIsDelivered", Ending::Close, true},
                                           UnwantedNotify{"DestroyBeforeTheEndIsDelivered", Ending::Destroy, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// With an unknown driver nothing opens. Every call must then be harmless and silent, and the
// notify must never come.
TEST(SdlSoundNoDeviceTest, EverythingIsSilentAndNothingIsSaid) {
  TempDir dir;
  ASSERT_TRUE(WriteToneWave(dir.Path("tone.wav"), 300, 440));
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  StderrCapture err;
  {
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    SdlSoundService sound(audio);
    SdlMediaDevice media(audio);
    bool notified = false;
    media.SetNotify([&] { notified = true; });

    EXPECT_FALSE(sound.Play(dir.Path("tone.wav"), 0));
    EXPECT_FALSE(sound.Play(dir.Path("tone.wav"), SoundService::kAsync | SoundService::kLoop));
    EXPECT_FALSE(media.Open(dir.Path("tone.wav")));
    media.Play();
    media.Prev();
    media.Stop();
    EXPECT_FALSE(media.IsOpen());
    EXPECT_EQ(media.Position(), 0);
    EXPECT_EQ(media.Length(), 0);
    media.Close();
    PumpEvents(100);
    EXPECT_FALSE(notified);
  }
  EXPECT_EQ(err.Text(), "");
}

// Whether or not this machine has a sound card, opening ALSA directly prints nothing.
TEST(SdlSoundNoDeviceTest, AlsaKeepsItsComplaintsToItself) {
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  StderrCapture err;
  { SdlAudio audio; }
  EXPECT_EQ(err.Text(), "");
}

TEST(SdlAudioTest, LeavesInterruptAndTerminateToTheProgram) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // SdlAudio must not install its own handlers: the handler after construction must equal the one
  // before. A new SdlAudio is built for each signal.
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    struct sigaction before {
    }, during{};
    sigaction(signal, nullptr, &before);
    SdlAudio audio;
    sigaction(signal, nullptr, &during);
    EXPECT_EQ(during.sa_handler, before.sa_handler);
  }
}

}  // namespace
}  // namespace orvax
