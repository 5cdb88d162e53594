// The sound library loaded at run time, and the wave header it is opened by.

#include <gtest/gtest.h>

#include "platform/SoundPlugin.h"
#include "support/TempDir.h"
#include "support/WaveBytes.h"

namespace orvax {
namespace {

using testing::Le32;
using testing::TempDir;
using testing::WaveBytes;

TEST(WaveFrequencyTest, ReadsTheFormatChunkWhereverItIs) {
  const struct {
    const char* name;
    std::string bytes;
    int frequency;
  } cases[] = {
      {"plain", WaveBytes(22050), 22050},
      {"after an odd-sized chunk and its pad byte", WaveBytes(44100, "LIST" + Le32(3) + "abc" + '\0'), 44100},
      {"not RIFF", "RIFX" + WaveBytes(22050).substr(4), 0},
      {"format cut short", WaveBytes(22050).substr(0, 26), 0},
      {"no format chunk", "RIFF" + Le32(12) + "WAVE" + "data" + Le32(0), 0},
      {"empty", "", 0},
  };
  // One file is rewritten for every case. Each expects the sample rate from the format chunk, or 0
  // for a header that is malformed, cut short or missing.
  TempDir dir;
  for (const auto& c : cases) {
    dir.Write("sound.wav", c.bytes);
    EXPECT_EQ(WaveFrequency(dir.Path("sound.wav")), c.frequency) << c.name;
  }
  // A file that does not exist also gives 0 rather than an error.
  EXPECT_EQ(WaveFrequency(dir.Path("missing.wav")), 0);
}

TEST(PluginSoundLibraryTest, OpensTheLibraryBesideTheProgramAndNothingElsewhere) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  TempDir dir;
  // 22050 / 5 = 4410 samples at 22050 Hz is a fifth of a second, so both lengths below come out as
  // 200 ms.
  dir.Write("tone.wav", WaveBytes(22050, "", 22050 / 5));
  PluginSoundLibrary beside(QStringLiteral(ORVAX_SOUND_PLUGIN_DIR));
  {
    // Opened in its own block, so the output is released before the empty folder is tried.
    std::unique_ptr<SoundOutput> output = beside.Open(22050);
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(output->Media().Open(dir.Path("tone.wav")));
    EXPECT_EQ(output->Media().Length(), 200);
    EXPECT_EQ(output->Sound().Length(dir.Path("tone.wav")), 200);
  }
  // The temporary folder holds no library, so opening from it gives a null output.
  EXPECT_EQ(PluginSoundLibrary(dir.Path("")).Open(0), nullptr);
}

}  // namespace
}  // namespace orvax
