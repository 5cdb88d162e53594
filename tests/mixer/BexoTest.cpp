/*
 * Tests the Bexo control against the file-backed test mixer. Percent levels and mute switches are
 * read from and written to every channel of a line, changes reach the container as property names,
 * and device names reject writes. Saved properties pass through a PropertyBag without touching the
 * mixer, while InitProperties copies live values into the stored ones. Each fixture sets up the
 * mixer before creating the control and gives it up through Release. A sparse card and a missing
 * mixer check the fallbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "mixer/Bexo.h"
#include "mixer/TestMixer.h"
#include "support/StderrCapture.h"

namespace bexo {
namespace {

using orvax::testing::EveryLine;
using orvax::testing::MixerLineState;
using orvax::testing::TestMixer;

// Records every call from the control, so tests can compare the exact sequence of property names,
// events and messages.
class RecordingContainer : public Container {
 public:
  void PropertyChanged(const std::string& property) override { changed.push_back(property); }
  void EventRaised(const std::string& event) override { events.push_back(event); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::vector<std::string> changed, events, messages;
};

// Keys in the order they were written, with their values.
class RecordingBag : public PropertyBag {
 public:
  // An absent key gives nullopt, which differs from a key saved with an empty value, such as
  // DeviceNameWaveOut below.
  std::optional<std::string> Read(const std::string& key) const override {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }
  // order keeps a repeated write twice, while values keeps only the last value.
  void Write(const std::string& key, const std::string& value) override {
    order.push_back(key);
    values[key] = value;
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> order;
};

// Lets unique_ptr give the control up through Release instead of delete.
struct BexoDeleter {
  void operator()(Bexo* bexo) const { bexo->Release(); }
};

class BexoTest : public ::testing::Test {
 protected:
  // mixer is initialised before bexo, so the ALSA variables already name the test mixer when the
  // control is created; subclasses pass their own lines.
  explicit BexoTest(std::vector<MixerLineState> lines = EveryLine()) : mixer(lines), bexo(new Bexo) {
    bexo->SetContainer(&container);
  }

  TestMixer mixer;
  RecordingContainer container;
  std::unique_ptr<Bexo, BexoDeleter> bexo;
};

TEST_F(BexoTest, ReadsLevelsFromTheMixer) {
  const struct {
    Line line;
    float percent;
  } cases[] = {{Line::Master, 50.0f},     {Line::WaveOut, 100.0f},   {Line::MidiOut, 25.0f},
               {Line::Cd, 0.0f},  // minimum equals maximum
               {Line::Microphone, 50.0f}, {Line::PcSpeaker, 100.0f}, {Line::Bass, 50.0f},
               {Line::Treble, 100.0f},    {Line::LineIn, 0.0f}};
  // From EveryLine: Master 32768 of 0..65535 is about 50.0008, inside the 0.01 tolerance; Mic 0 of
  // -20..20 is 50; CD has min equal to max and reads 0; Synth 25 of 0..100 is 25.
  for (const auto& c : cases) EXPECT_NEAR(bexo->Level(c.line), c.percent, 0.01) << static_cast<int>(c.line);
}

TEST_F(BexoTest, WritesLevelsToEveryChannelAndReportsTheChange) {
  // 50 % of 0..65535 is 32767.5, rounded half to even to 32768; 50 % of 0..31 is 15.5, giving 16;
  // CD's range is 5..5, so 70 % lands on 5.
  bexo->SetLevel(Line::Master, 50.0f);
  bexo->SetLevel(Line::WaveOut, 50.0f);
  bexo->SetLevel(Line::Cd, 70.0f);
  EXPECT_EQ(mixer.Line("Master").left, 32768);
  EXPECT_EQ(mixer.Line("Master").right, 32768);
  EXPECT_EQ(mixer.Line("PCM").right, 16);
  EXPECT_EQ(mixer.Line("CD").left, 5);
  EXPECT_EQ(container.changed, (std::vector<std::string>{"VolumeMaster", "VolumeWaveOut", "VolumeCd"}));
  // StoredLevel follows the written value.
  EXPECT_EQ(bexo->StoredLevel(Line::Master), 50.0f);
}

TEST_F(BexoTest, IgnoresLevelsOutsideZeroToHundred) {
  // The state file is compared byte for byte, so any rewrite of a line would show.
  const std::string before = mixer.StateBytes();
  bexo->SetLevel(Line::Master, 100.5f);
  // 100.5 and -0.1 lie just outside 0..100; both are dropped without a change notice.
  bexo->SetLevel(Line::Bass, -0.1f);
  EXPECT_EQ(mixer.StateBytes(), before);
  EXPECT_TRUE(container.changed.empty());
}

TEST_F(BexoTest, MutesEveryChannelOfALine) {
  bexo->SetMuted(Line::Master, true);
  // A switch of 0 means muted, and both channels are cleared.
  EXPECT_EQ(mixer.Line("Master").switchLeft, 0);
  EXPECT_EQ(mixer.Line("Master").switchRight, 0);
  EXPECT_TRUE(bexo->Muted(Line::Master));
  // EveryLine starts Line with both switches at 0, so LineIn reads muted before any call.
  EXPECT_TRUE(bexo->Muted(Line::LineIn));  // the card says so
  bexo->SetMuted(Line::LineIn, false);
  EXPECT_EQ(mixer.Line("Line").switchRight, 1);
  EXPECT_FALSE(bexo->Muted(Line::LineIn));
  EXPECT_EQ(container.changed, (std::vector<std::string>{"MutedMaster", "MutedLineIn"}));
}

TEST_F(BexoTest, AnotherProcessSeesAndChangesTheSameMixer) {
  bexo->SetLevel(Line::Master, 100.0f);
  // amixer inherits the ALSA variables, so the child opens the same state file; 100 % of Master is
  // the raw maximum 65535.
  EXPECT_NE(TestMixer::Amixer({"get", "Master"}).find("Playback 65535 [100%]"), std::string::npos);
  TestMixer::Amixer({"-q", "set", "Master", "mute"});
  // The control sees the other process's change on its next read rather than a cached value.
  EXPECT_TRUE(bexo->Muted(Line::Master));
  TestMixer::Amixer({"-q", "set", "PCM", "0"});
  EXPECT_EQ(bexo->Level(Line::WaveOut), 0.0f);
}

TEST_F(BexoTest, DeviceNamesAreReadOnlyWithTheTwoSpellings) {
  bexo->InitProperties();
  const std::string master = bexo->DeviceName(Line::Master);
  bexo->SetDeviceName(Line::Master, "Other");
  bexo->SetDeviceName(Line::Bass, "Other");
  EXPECT_EQ(bexo->DeviceName(Line::Master), master);
  // Master's rejection says "read-only" and Bass's says "read only"; both leave the name as read
  // from the mixer.
  EXPECT_EQ(container.messages, (std::vector<std::string>{"This property is read-only", "This property is read only"}));
}

TEST_F(BexoTest, InitPropertiesStoresLiveValuesAndNamesThenRaisesItsEvent) {
  bexo->InitProperties();
  // Device names are the card's line names, so WaveOut is PCM.
  EXPECT_EQ(bexo->DeviceName(Line::Master), "Master");
  EXPECT_EQ(bexo->DeviceName(Line::WaveOut), "PCM");
  EXPECT_EQ(bexo->DeviceName(Line::PcSpeaker), "PC Speaker");
  EXPECT_NEAR(bexo->StoredLevel(Line::Master), 50.0f, 0.01);
  EXPECT_TRUE(bexo->StoredMuted(Line::LineIn));
  // Exactly one InitProperties event is raised.
  EXPECT_EQ(container.events, (std::vector<std::string>{"InitProperties"}));
}

TEST_F(BexoTest, PropertyBagRoundTripLeavesTheMixerAlone) {
  RecordingBag saved;
  saved.values = {{"Enabled", "False"}, {"VolumeMaster", "12.5"},     {"Bass", "3"},
                  {"MutedCd", "True"},  {"DeviceNameTreble", "Tone"}, {"DeviceNameWaveOut", ""}};
  const std::string before = mixer.StateBytes();
  // Reading and writing the bag only involves stored values; the state file stays identical.
  bexo->ReadProperties(saved);
  RecordingBag written;
  bexo->WriteProperties(written);

  EXPECT_EQ(mixer.StateBytes(), before);
  EXPECT_FALSE(bexo->Enabled());
  EXPECT_EQ(written.values["VolumeMaster"], "12.5");
  EXPECT_EQ(written.values["Bass"], "3");
  // Keys missing from the bag save as defaults: level "0", mute "False", name "(None)". An empty
  // saved name stays empty.
  EXPECT_EQ(written.values["VolumeCd"], "0");
  EXPECT_EQ(written.values["MutedCd"], "True");
  EXPECT_EQ(written.values["MutedMaster"], "False");
  EXPECT_EQ(written.values["DeviceNameTreble"], "Tone");
  EXPECT_EQ(written.values["DeviceNameMaster"], "(None)");
  // The saved names are kept for the next save; what the mixer calls its lines is read from it.
  EXPECT_EQ(bexo->DeviceName(Line::Treble), "Treble");
  EXPECT_EQ(bexo->DeviceName(Line::Master), "Master");
  EXPECT_EQ(bexo->DeviceName(Line::WaveOut), "PCM");
  EXPECT_EQ(written.values["DeviceNameWaveOut"], "");
  // Write order is Enabled, the Bass and Treble levels, then the Volume and Muted keys each in
  // alphabetical order of line name, then the device names with Bass and Treble first. Bass and
  // Treble have no Volume or Muted keys.
  EXPECT_EQ(written.order, (std::vector<std::string>{"Enabled",
                                                     "Bass",
                                                     "Treble",
                                                     "VolumeCd",
                                                     "VolumeLineIn",
                                                     "VolumeMaster",
                                                     "VolumeMicrophone",
                                                     "VolumeMidiOut",
                                                     "VolumePcSpeaker",
                                                     "VolumeWaveOut",
                                                     "MutedCd",
                                                     "MutedLineIn",
                                                     "MutedMaster",
                                                     "MutedMicrophone",
                                                     "MutedMidiOut",
                                                     "MutedPcSpeaker",
                                                     "MutedWaveOut",
                                                     "DeviceNameBass",
                                                     "DeviceNameTreble",
                                                     "DeviceNameCd",
                                                     "DeviceNameLineIn",
                                                     "DeviceNameMaster",
                                                     "DeviceNameMicrophone",
                                                     "DeviceNameMidiOut",
                                                     "DeviceNamePcSpeaker",
                                                     "DeviceNameWaveOut"}));
}

// A card with the second names of some lines and none of others.
class SparseCardTest : public BexoTest {
 protected:
  // Fields are name, min, max, left, right and the two switches. -1 marks the tone controls as
  // switchless, and CD, PCM, Synth, Line and Mic are absent.
  SparseCardTest()
      : BexoTest({{"Master", 0, 31, 10, 10},
                  {"Beep", 0, 7, 7, 7},
                  {"Tone Control - Bass", 0, 10, 5, 5, -1, -1},
                  {"Tone Control - Treble", 0, 10, 10, 10, -1, -1}}) {}
};

TEST_F(SparseCardTest, FindsLinesUnderTheirOtherNames) {
  bexo->InitProperties();
  EXPECT_EQ(bexo->DeviceName(Line::PcSpeaker), "Beep");
  // Beep is 7 of 0..7, giving 100. Tone Control - Bass is 5 of 0..10, giving 50, though its device
  // name reads Bass.
  EXPECT_EQ(bexo->Level(Line::PcSpeaker), 100.0f);
  EXPECT_EQ(bexo->DeviceName(Line::Bass), "Bass");
  EXPECT_EQ(bexo->Level(Line::Bass), 50.0f);
  EXPECT_EQ(bexo->Level(Line::Treble), 100.0f);
}

TEST_F(SparseCardTest, AMissingLineReadsNoneAndDropsWrites) {
  bexo->InitProperties();
  const std::string before = mixer.StateBytes();
  // A line the card lacks reads "(None)", 0 and unmuted, and writes to it leave the state file
  // unchanged.
  EXPECT_EQ(bexo->DeviceName(Line::Cd), "(None)");
  EXPECT_EQ(bexo->Level(Line::Cd), 0.0f);
  EXPECT_FALSE(bexo->Muted(Line::Cd));
  bexo->SetMuted(Line::Cd, true);
  bexo->SetLevel(Line::Cd, 40.0f);
  EXPECT_EQ(mixer.StateBytes(), before);
}

TEST(BexoWithoutMixer, ReadsNothingWritesNothingAndSaysSoOnce) {
  // There is no TestMixer here: ALSA is pointed at a configuration file that does not exist, so no
  // default control device opens.
  setenv("ALSA_CONFIG_PATH", "/nonexistent/asound.conf", 1);
  orvax::testing::StderrCapture stderrText;
  Bexo* bexo = new Bexo;
  bexo->InitProperties();
  EXPECT_EQ(bexo->Level(Line::Master), 0.0f);
  EXPECT_FALSE(bexo->Muted(Line::Master));
  EXPECT_EQ(bexo->DeviceName(Line::Master), "(None)");
  bexo->SetLevel(Line::Master, 50.0f);
  // Released before stderr is read, so any message from teardown is counted too.
  bexo->Release();
  unsetenv("ALSA_CONFIG_PATH");
  const std::string said = stderrText.Text();
  // Several reads and a write on the missing mixer still produce exactly one line on stderr.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("Bexo: no mixer"), std::string::npos) << said;
}

}  // namespace
}  // namespace bexo
