// The security panel's values without widgets: the overview entries and their report texts, the
// editor's toggles and the keys a save writes.

#include <gtest/gtest.h>

#include <map>

#include "panels/security/SecuritySettings.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

using Keys = std::map<std::pair<QString, QString>, QString>;

// The section is upper-cased and the key lower-cased before the find, so every Keys map here must
// be written that way. The lambda holds the map by reference, so the map must outlive the lookup.
SectionKeyLookup LookupIn(const Keys& keys) {
  return [&keys](const QString& section, const QString& key) -> std::optional<QString> {
    const auto found = keys.find({section.toUpper(), key.toLower()});
    if (found == keys.end()) return std::nullopt;
    return found->second;
  };
}

KeyLookup GeneralIn(const Keys& keys) {
  // Narrows the lookup to the GENERAL section, which is the shape ReadGeneralSettings takes.
  return [lookup = LookupIn(keys)](const QString& key) { return lookup(QStringLiteral("GENERAL"), key); };
}

// The fields follow the order of the TITLE line: title, play sounds, playback sound, startup
// sound, back sound, taskbar visible and taskbar height.
const GeneralSettings kGeneral{"ORVAX", true, false, "boot", "none", true, "28"};

OverviewEntry Button(const QString& section, const QString& line, const Keys& user = {}) {
  // The key name is the text before '='. Item 1 is parsed because item 0 of the overview is the
  // general entry.
  const QStringList entries = OverviewEntries({{section, line.section('=', 0, 0), line}}, kGeneral, LookupIn(user));
  return *ParseEntry(entries.at(1), LookupIn(user));
}

TEST(SecuritySettingsTest, ButtonReportsPadTheSectionAndShowTheSoundsInUse) {
  const struct {
    const char* name;
    QString section;
    Keys user;
    QStringList expected;
  } cases[] = {
      {"fifteen characters are cut to twelve",
       "ORGANIZERVIEWS1",
       {},
       {"ORGANIZERVIE Button: PADDSHOW", "    SoundMouseOver.: hov.wav", "    SoundMouseClick: clk.wav",
        "    SoundPlayMode..: 1 (0=wait until ready / 1=direct )", "    Security.......: 0 (0=normal / 1=password)"}},
      {"three characters are padded with nine blanks",
       "TOP",
       {},
       {"TOP          Button: PADDSHOW", "    SoundMouseOver.: hov.wav", "    SoundMouseClick: clk.wav",
        "    SoundPlayMode..: 1 (0=wait until ready / 1=direct )", "    Security.......: 0 (0=normal / 1=password)"}},
      {"the user's sounds and flag replace the theme's",
       "DESKTOP",
       {{{"DESKTOP", "soundbutton2"}, "over,NONE,0"}, {{"DESKTOP", "secbutton2"}, "1"}},
       {"DESKTOP      Button: PADDSHOW", "    SoundMouseOver.: over.wav", "    SoundMouseClick: NONE.wav",
        "    SoundPlayMode..: 0 (0=wait until ready / 1=direct )", "    Security.......: 1 (0=normal / 1=password)"}},
      {"another button's override does not apply",
       "DESKTOP",
       {{{"DESKTOP", "soundbutton1"}, "over,NONE,0"}},
       {"DESKTOP      Button: PADDSHOW", "    SoundMouseOver.: hov.wav", "    SoundMouseClick: clk.wav",
        "    SoundPlayMode..: 1 (0=wait until ready / 1=direct )", "    Security.......: 0 (0=normal / 1=password)"}},
  };
  for (const auto& c : cases) {
    const OverviewEntry entry = Button(c.section, "button2=1,2,3,4,n,l,hov,clk,1,PADDSHOW", c.user);
    // Report lines are joined with \r, so splitting gives the heading followed by four indented
    // lines.
    EXPECT_EQ(ReportText(entry).split('\r'), c.expected) << c.name;
  }
}

TEST(SecuritySettingsTest, GeneralEntryComesFirstAndReadsUserThenTheme) {
  const Keys user = {{{"GENERAL", "playsounds"}, "false"}, {{"GENERAL", "startup"}, "hello"}};
  const Keys theme = {{{"GENERAL", "playsounds"}, "TRUE"},
                      {{"GENERAL", "playbacksound"}, "True"},
                      {{"GENERAL", "startup"}, "themestart"},
                      {{"GENERAL", "taskbarvisible"}, "yes"},
                      {{"GENERAL", "taskbarheight"}, "40"}};
  const GeneralSettings general = ReadGeneralSettings("ORVAX", GeneralIn(user), GeneralIn(theme));
  const QStringList entries = OverviewEntries(
      {{"ABOUT", "button1", "button1=1,2,3,4,a,b,,,1,X"}, {"AAA", "button1", "button1=1,2,3,4,a,b,,,1,Y"}}, general,
      LookupIn(user));
  ASSERT_EQ(entries.size(), 3);
  // Fields are separated by \1, written \001 where a digit follows. Play sounds is NO from the
  // user's false and startup is the user's hello. The theme supplies YES from True, NO from yes,
  // and height 40.
  EXPECT_EQ(entries[0], QString(" GENERAL\1TITLE\0010\1TITLE=0,0,0,0,ORVAX,NO,YES,hello,none,NO,40"));
  // Sections come out sorted, so AAA precedes ABOUT despite the input order.
  EXPECT_TRUE(entries[1].startsWith("AAA\1"));
  EXPECT_EQ(ReportText(*ParseEntry(entries[0], LookupIn(user))).split('\r'),
            (QStringList{"GENERAL", "    Title..........: ORVAX", "    Play sounds....: NO", "    PlayBack Sound.: YES",
                         "    Back Sound.....: none.wav", "    StartupSound...: hello.wav", "    Taskbar Visible: NO",
                         "    Taskbar Height.: 40"}));
  // When neither file names a height, it falls back to 28.
  EXPECT_EQ(ReadGeneralSettings("T", GeneralIn({}), GeneralIn({})).taskbarHeight, "28");
}

TEST(SecuritySettingsTest, ThemeLinesEndAnyWayAndHeadersAreUpperCased) {
  const QString lf =
      "; comment\n[Desktop]\nbutton1=1,2,3,4,a,b,,,1,PADDSHOW\nbackground=x\n[padd]\nBUTTON2=5,6,7,8,c,d,,,0,X\n"
      "buttonish line without equals\n";
  // The CRLF and bare CR copies must give entries identical to the LF text.
  QString crlf = lf;
  crlf.replace("\n", "\r\n");
  QString cr = lf;
  cr.replace("\n", "\r");
  const Keys user = {{{"PADD", "secbutton2"}, "1"}};
  const QStringList expected = OverviewEntries(ThemeButtonLines(lf), kGeneral, LookupIn(user));
  ASSERT_EQ(expected.size(), 3);
  // The comment, the background line and the line without '=' are dropped. Headers are
  // upper-cased, but the key line keeps its case. The third field is the security flag from
  // user.ini, found through the lower-cased key secbutton2.
  EXPECT_EQ(expected[1], QString("DESKTOP\1BUTTON\0010\1button1=1,2,3,4,a,b,,,1,PADDSHOW"));
  EXPECT_EQ(expected[2], QString("PADD\1BUTTON\0011\1BUTTON2=5,6,7,8,c,d,,,0,X"));
  for (const QString& text : {crlf, cr})
    EXPECT_EQ(OverviewEntries(ThemeButtonLines(text), kGeneral, LookupIn(user)), expected);
}

TEST(SecuritySettingsTest, EditorShowsPerKindAndTogglesOnlyItsPairs) {
  const EditorView button = EditorFor(Button("DESKTOP", "button1=1,2,3,4,n,l,hov,clk,1,X"));
  // Values are the over sound, click sound, play mode and flag; for a button the fifth is empty
  // and hidden.
  EXPECT_EQ(button.values, (std::array<QString, 5>{"hov", "clk", "1", "0", ""}));
  EXPECT_EQ(button.specials, (std::vector<int>{1, 2, 5, 6}));
  EXPECT_FALSE(button.showsFifth);
  const QStringList entries = OverviewEntries({}, kGeneral, LookupIn({}));
  const EditorView general = EditorFor(*ParseEntry(entries[0], LookupIn({})));
  // The general values are the startup sound, back sound, play sounds, playback sound and taskbar
  // visible.
  EXPECT_EQ(general.values, (std::array<QString, 5>{"boot", "none", "YES", "NO", "YES"}));
  EXPECT_EQ(general.specials, (std::vector<int>{3, 4, 7, 8, 9}));
  EXPECT_TRUE(general.showsFifth);

  // Only the exact values YES, NO, 1 and 0 flip. Anything else, lower-case yes included, comes
  // back unchanged.
  const std::pair<QString, QString> toggles[] = {{"YES", "NO"},  {"NO", "YES"}, {"1", "0"}, {"0", "1"},
                                                 {"yes", "yes"}, {"2", "2"},    {"", ""}};
  for (const auto& [before, after] : toggles) EXPECT_EQ(Toggled(before), after) << before.toStdString();
}

TEST(SecuritySettingsTest, SaveWritesAllKeysOfTheEntryWithSoundsCutAtTheDot) {
  const SaveResult button =
      SaveEdits(Button("DESKTOP", "button3=1,2,3,4,n,l,hov,clk,1,X"), {"BEEP.WAV", "NONE", "0", "1", ""});
  ASSERT_FALSE(button.refused);
  ASSERT_EQ(button.edits.size(), 2u);
  EXPECT_EQ(button.edits[0].section, "DESKTOP");
  EXPECT_EQ(button.edits[0].key, "secbutton3");
  EXPECT_EQ(button.edits[0].value, "1");
  EXPECT_EQ(button.edits[1].key, "soundbutton3");
  EXPECT_EQ(button.edits[1].value, "BEEP,NONE,0");

  const QStringList entries = OverviewEntries({}, kGeneral, LookupIn({}));
  const SaveResult general =
      SaveEdits(*ParseEntry(entries[0], LookupIn({})), {"start.wav.bak", "loop", "NO", "YES", "x"});
  ASSERT_FALSE(general.refused);
  std::vector<std::pair<QString, QString>> written;
  for (const IniEdit& edit : general.edits) {
    EXPECT_EQ(edit.section, "GENERAL");
    written.push_back({edit.key, edit.value});
  }
  EXPECT_EQ(written, (std::vector<std::pair<QString, QString>>{{"startup", "start"},
                                                               {"backsound", "loop"},
                                                               {"playsounds", "false"},
                                                               {"playbacksound", "true"},
                                                               {"taskbarvisible", "false"}}));
}

TEST(SecuritySettingsTest, SoundNamesThatLeaveTheThemeFolderAreRefused) {
  const struct {
    QString name;
    bool refused;
  } cases[] = {{"beep", false},    {"NONE", false}, {"BEEP.WAV", false},  {"", false},       {"../beep", true},
               {"sub/beep", true}, {"a\\b", true},  {"two,fields", true}, {"bell\tx", true}, {"x\ry", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(RefusedSound(c.name).has_value(), c.refused) << c.name.toStdString();
    // A refused click sound leaves SaveEdits with no edits at all, rather than just dropping the
    // sound key.
    const SaveResult result = SaveEdits(Button("DESKTOP", "button1=1,2,3,4,n,l,,,1,X"), {"ok", c.name, "1", "0", ""});
    EXPECT_EQ(result.edits.empty(), c.refused) << c.name.toStdString();
  }
}

}  // namespace
}  // namespace orvax
