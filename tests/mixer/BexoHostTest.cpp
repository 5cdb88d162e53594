/*
 * Checks a Bexo control hosted by the shell. Its saved properties go to the [BEXO] section of the
 * user's ini file, and its messages come up as the shell's dialog boxes, each test starting from a
 * test mixer with every line.
 */
#include <gtest/gtest.h>

#include "mixer/Bexo.h"
#include "mixer/TestMixer.h"
#include "shell/BexoHost.h"
#include "shell/IniAccess.h"
#include "support/ShellFixture.h"

namespace orvax::testing {
namespace {

class BexoHostTest : public ShellFixture {
 protected:
  // mixer is declared first, so the test mixer's ALSA settings exist before the control is
  // created. host is declared before bexo, so SetContainer gets a constructed host.
  BexoHostTest() : mixer(EveryLine()), bexo(new bexo::Bexo) { bexo->SetContainer(&host); }
  ~BexoHostTest() override { bexo->Release(); }

  TestMixer mixer;
  BexoHost host{shell};
  bexo::Bexo* bexo;
};

TEST_F(BexoHostTest, SavedValuesGoThroughUserIniSectionBexo) {
  WriteFile("user.ini", "[GENERAL]\npassword=1\n[BEXO]\nVolumeMaster=33\nMutedWaveOut=True\n");
  ReadBexoProperties(shell, *bexo);
  EXPECT_EQ(bexo->StoredLevel(bexo::Line::Master), 33.0f);
  EXPECT_TRUE(bexo->StoredMuted(bexo::Line::WaveOut));

  // Writing keeps the [GENERAL] entries and saves "(None)" for a device name never read.
  ASSERT_TRUE(WriteBexoProperties(shell, *bexo));
  EXPECT_EQ(ReadIni(shell, "BEXO", "VolumeMaster", shell.UserFile()), "33");
  EXPECT_EQ(ReadIni(shell, "BEXO", "DeviceNameCd", shell.UserFile()), "(None)");
  EXPECT_TRUE(ReadIni(shell, "GENERAL", "password", shell.UserFile()));
}

TEST_F(BexoHostTest, TheControlsMessagesAreTheShellsBoxes) {
  bexo->SetDeviceName(bexo::Line::Cd, "x");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "This property is read-only");
}

}  // namespace
}  // namespace orvax::testing
