// Loading a screen's buttons and playing theme sounds.

#include <gtest/gtest.h>

#include "platform/Sound.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "support/ShellFixture.h"

namespace orvax {
namespace {

class ThemeTest : public testing::ShellFixture {
 protected:
  void SetUp() override {
    // ThemeIni has no extension; the test files add .ini to it.
    shell.ThemeIni = "Themes/Default1024";
    shell.ThemeDir = "Themes/Default";
  }
};

TEST_F(ThemeTest, ButtonsArePackedAndTakeTheOverridesOfTheirOwnNumber) {
  WriteFile("Themes/Default1024.ini",
            "[DESKTOP]\nbutton1=0,0,10,10,a,al,h1,c1,1,ONE\nbutton3=0,20,10,10,b,bl,h3,c3,1,THREE\n"
            "button4=0,40,10,10,c,cl,h4,c4,1,FOUR\nbutton9=bad line\n");
  WriteFile("user.ini",
            "[DESKTOP]\nsoundbutton3=mine,myclick,0\nsecbutton4=1\nsoundbutton1=too,few\n"
            "[OTHER]\nsecbutton1=1\n");
  ButtonTable table(25);
  // A stale count shows that LoadButtons resets the table instead of appending to it.
  table.count = 7;  // left over from an earlier screen
  std::vector<std::pair<int, QRect>> placed;
  // button2 and buttons 5 to 8 are absent and button9 has a bad line, yet the three good buttons
  // fill slots 0 to 2 with no gaps.
  LoadButtons(shell, "DESKTOP", 9, table,
              [&](int i, int, const ElementRecord& r) { placed.emplace_back(i, r.Rect()); });

  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(table.Descriptor[0], "0,0,10,10,a,al,h1,c1,1,ONE,");
  // soundbutton3's three values replace fields 7 to 9 of button 3, and soundbutton1, which has
  // only two values, is ignored.
  EXPECT_EQ(table.Descriptor[1], "0,20,10,10,b,bl,mine,myclick,0,THREE,");
  EXPECT_EQ(table.Descriptor[2], "0,40,10,10,c,cl,h4,c4,1,FOUR,");
  EXPECT_EQ(table.SecFlag[0], "0");
  EXPECT_EQ(table.SecFlag[1], "0");
  // secbutton4 sets the flag of button 4's slot; secbutton1 under [OTHER] belongs to another
  // section and does not count.
  EXPECT_EQ(table.SecFlag[2], "1");
  EXPECT_EQ(placed,
            (std::vector<std::pair<int, QRect>>{{0, {0, 0, 10, 10}}, {1, {0, 20, 10, 10}}, {2, {0, 40, 10, 10}}}));
}

// A section's keys are outlined in its own accent, or in GENERAL's, or in white.
TEST_F(ThemeTest, TheFocusOutlineTakesTheSectionsColourThenGenerals) {
  const struct {
    const char* theme;
    QColor explorer;
  } cases[] = {{"[GENERAL]\nfocuscolour=000000255\n[EXPLORER]\nfocuscolour=000255000\n", QColor(0, 255, 0)},
               {"[GENERAL]\nfocuscolour=000000255\n[EXPLORER]\nbackground=x\n", QColor(0, 0, 255)},
               {"[EXPLORER]\nbackground=x\n", QColor(Qt::white)}};
  // Each case rewrites the theme file before reading the colour.
  for (const auto& c : cases) {
    WriteFile("Themes/Default1024.ini", c.theme);
    EXPECT_EQ(FocusColour(shell, "EXPLORER"), c.explorer) << c.theme;
  }
}

TEST_F(ThemeTest, PlayWaveStopsThenPlaysWhatExists) {
  WriteWave("Themes/Default/Click.WAV");
  WriteFile("Themes/Default/empty.wav", "");
  WriteWave("Themes/outside.wav");
  const QString click = dir.Path("Themes/Default/Click.WAV");
  const struct {
    const char* name;
    int mode;
    std::vector<std::string> calls;
  } cases[] = {
      {"click", 1, {"play::1", "play:" + click.toStdString() + ":1"}},
      {"CLICK", 0, {"play::0", "play:" + click.toStdString() + ":0"}},
      {"", 1, {"play::1"}},
      {"missing", 1, {"play::1"}},
      {"empty", 9, {"play::9"}},
      {"../../etc/passwd", 1, {"play::1"}},
      {"../outside", 1, {"play::1"}},  // sound names come from user.ini: none leaves the theme folder
  };
  for (const auto& c : cases) {
    sound.calls.clear();
    // Every call first plays the empty path with the same mode to stop what is playing. It then
    // plays a file only when a wave of that name is found in the theme folder under any letter
    // case and is not empty.
    PlayWave(shell, c.name, c.mode);
    EXPECT_EQ(sound.calls, c.calls) << c.name;
  }
}

TEST_F(ThemeTest, APictureIsItsBitmapElseItsPngUnderAnyLetterCase) {
  WriteFile("Themes/Default/both.bmp", "BM");
  WriteFile("Themes/Default/both.png", "PNG");
  WriteFile("Themes/Default/Packed.PNG", "PNG");
  WriteFile("Themes/Default/old.BMP", "BM");
  const struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"both", "Themes/Default/both.bmp"},  // an old theme's bitmap wins over a newer picture beside it
      {"packed", "Themes/Default/Packed.PNG"},
      {"OLD", "Themes/Default/old.BMP"},
      {"missing", "Themes/Default/missing.bmp"},  // names the file a message should name
  };
  // The bitmap is tried before the PNG under any letter case; when neither exists the bitmap path
  // is returned.
  for (const auto& c : cases) EXPECT_EQ(ThemePicture(shell, c.name), dir.Path(c.found)) << c.name;
}

TEST_F(ThemeTest, PlayWaveDoesNothingWhenSoundsAreOff) {
  WriteWave("Themes/Default/click.wav");
  shell.PlaySounds = false;
  PlayWave(shell, "click", 1);
  // With sounds off, not even the stopping call is made.
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_TRUE(media.calls.empty());
}

}  // namespace
}  // namespace orvax
