// The theme checker on the generated Default theme and on copies of it damaged one way each: every
// kind of fault is told once, at the line of the key (or of its section when the key is missing).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "ThemeCheck.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using theme_check::Finding;
using theme_check::Level;

// Root of the themes the generator builds. The fixtures below copy it or link to it, and only the
// clean-theme test reads it directly, because that test changes nothing.
const QString kThemes = QStringLiteral(ORVAX_THEME_DIR "/Themes");

// The generated theme's layout and index files, copied so that a case may change them, beside
// links to its pictures, movies and sounds, which a case replaces by a file of its own.
class ThemeCopy {
 public:
  // Index and layout files (*.ini beside the Default folder) are real copies, so EditKey and
  // Append can rewrite them without touching the generated theme. The Default folder's media are
  // only symbolic links, so every case starts from the generated pictures and sounds. mkpath also
  // creates the Themes folder itself.
  ThemeCopy() {
    QDir().mkpath(Themes() + QStringLiteral("/Default"));
    for (const QFileInfo& file : QDir(kThemes).entryInfoList({QStringLiteral("*.ini")}, QDir::Files))
      QFile::copy(file.filePath(), Themes() + u'/' + file.fileName());
    const QDir media(kThemes + QStringLiteral("/Default"));
    for (const QString& name : media.entryList(QDir::Files))
      QFile::link(media.filePath(name), Themes() + QStringLiteral("/Default/") + name);
  }

  QString Themes() const { return dir_.Path(QStringLiteral("Themes")); }

  // Changes the line of `key` in `section` of a layout file with `change` (which may drop it by
  // returning nothing) and returns the line's number, or that of the section for a dropped line.
  int EditKey(const QString& file, const QString& section, const QString& key,
              const std::function<std::optional<QString>(const QString&)>& change) {
    QStringList lines = ReadLines(file);
    // The header must match exactly, such as "[DESKTOP]". EXPECT_GE only records a failed lookup,
    // and the scan below still runs.
    const qsizetype header = lines.indexOf(u'[' + section + u']');
    EXPECT_GE(header, 0) << section.toStdString();
    // The scan stops at the next header, so a key of the same name in a later section is never
    // touched, and only the first matching line in the section is changed.
    for (qsizetype i = header + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
      // Matching on the key plus '=' keeps "button1" from matching "button10=...".
      if (!lines[i].startsWith(key + u'=')) continue;
      const std::optional<QString> changed = change(lines[i]);
      if (changed) {
        lines[i] = *changed;
      } else {
        // Dropping the line shifts every later line up by one, so the only number left to report
        // is the header's.
        lines.removeAt(i);
      }
      WriteLines(file, lines);
      // Returns a 1-based number: the changed line's own, or the header's for a dropped key, which
      // is where the checker tells of a missing key. With Twice the new text spans two lines, but
      // its first still sits at i, so the duplicate lies one line below.
      return int(changed ? i : header) + 1;
    }
    // Reached only when the section holds no such key. The case then fails here, and its later
    // line check has nothing real to compare with.
    ADD_FAILURE() << "no " << key.toStdString() << " in [" << section.toStdString() << "]";
    return 0;
  }

  // Adds `text` at the end of a layout file and returns the number of its first line.
  int Append(const QString& file, const QString& text) {
    QStringList lines = ReadLines(file);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const int first = int(lines.size()) + 1;
    WriteLines(file, lines << text);
    return first;
  }

  // The file is opened for writing by its plain name. A name that is still a link to the generated
  // theme would write through it, so the damage cases use new names, and the hover test removes
  // the link first.
  void WriteMedia(const QString& name, const QByteArray& bytes) const {
    QFile file(Themes() + QStringLiteral("/Default/") + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private:
  QStringList ReadLines(const QString& file) const {
    QFile in(Themes() + u'/' + file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    // A file that ends in a newline splits into a last empty element, which WriteLines' join turns
    // back into that newline, so an untouched file round-trips byte for byte.
    return QString::fromUtf8(in.readAll()).split(u'\n');
  }
  void WriteLines(const QString& file, const QStringList& lines) const {
    QFile out(Themes() + u'/' + file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(lines.join(u'\n').toUtf8());
  }

  testing::TempDir dir_;
};

// The value's fields after the key, changed one at a time.
std::function<std::optional<QString>(const QString&)> SetField(int index, const QString& text) {
  // Fields are the comma-separated parts after the first '=', counted from 0: SetField(1, "x")
  // turns "key=a,b,c" into "key=a,x,c". The index must be below the field count, because
  // QStringList's operator[] does no bounds check.
  return [index, text](const QString& line) -> std::optional<QString> {
    const qsizetype equals = line.indexOf(u'=');
    QStringList fields = line.mid(equals + 1).split(u',');
    fields[index] = text;
    return line.left(equals + 1) + fields.join(u',');
  };
}

// Returning nothing makes EditKey delete the line and report the section header's line.
std::optional<QString> Drop(const QString&) { return std::nullopt; }

// The line under another key name.
std::function<std::optional<QString>(const QString&)> Rename(const QString& key) {
  // Keeps everything from '=' on, so "button2=..." becomes "buton2=..." with the same value.
  return [key](const QString& line) -> std::optional<QString> { return key + line.mid(line.indexOf(u'=')); };
}

// The line, then the same line again.
std::optional<QString> Twice(const QString& line) { return line + u'\n' + line; }

// Formats every finding, one per line, so an assertion message shows all of them. An empty list
// gives "", which the clean-theme test compares against.
std::string Listed(const std::vector<Finding>& findings) {
  QStringList lines;
  for (const Finding& finding : findings) lines << theme_check::FormatFinding(finding);
  return lines.join(u'\n').toStdString();
}

// Plain text bytes, written under a media name where a case needs a file that is present but is no
// picture, movie or sound.
const QByteArray kJunk = QByteArrayLiteral("not a picture, movie or sound at all");

// One way to damage Default1024.ini: the key to change and how, an optional junk media file, and
// the single finding that must follow.
struct DamageCase {
  const char* name;
  const char* section;
  const char* key;
  std::function<std::optional<QString>(const QString&)> change;
  const char* junkFile;  // written into the theme folder when not empty
  Level level;
  const char* text;  // what the finding says, in part
  // Only DuplicateKey sets this, to 1: the repeated line lies one below the edited one, and the
  // finding is told there.
  int below = 0;     // the finding stands this many lines below the changed one
};

// Each instance builds its own ThemeCopy, so no case sees another case's edits.
class ThemeCheckDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ThemeCheckDamage, IsFoundOnceAtItsLine) {
  const DamageCase& damage = GetParam();
  ThemeCopy theme;
  const QString layout = QStringLiteral("Default1024.ini");
  // The edit comes first, so the returned line number matches the file exactly as the checker will
  // read it.
  const int line = theme.EditKey(layout, damage.section, damage.key, damage.change);
  // An empty junkFile means no file. Testing its first character avoids building a string.
  if (*damage.junkFile) theme.WriteMedia(damage.junkFile, kJunk);

  const std::vector<Finding> findings = theme_check::CheckTheme(theme.Themes(), QStringLiteral("Default"));

  // Exactly one finding: the damage must bring no other fault, and the untouched copy must already
  // be clean.
  ASSERT_EQ(findings.size(), 1u) << Listed(findings);
  // Only the file name is compared, because the full path depends on the temporary folder.
  EXPECT_EQ(QFileInfo(findings[0].file).fileName(), layout);
  EXPECT_EQ(findings[0].line, line + damage.below);
  EXPECT_EQ(findings[0].level, damage.level);
  EXPECT_TRUE(findings[0].text.contains(QLatin1String(damage.text))) << findings[0].text.toStdString();
}

// Each case's name becomes its test name, so names must be unique identifiers. The expected texts
// assume Default1024.ini's values, such as its 1024x768 screen and its program area.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ThemeCheckDamage,
    ::testing::Values(
        DamageCase{"MissingRequiredKey", "GENERAL", "background", Drop, "", Level::Error, "ends without it"},
        DamageCase{"MissingKeyTheShellDoesWithout", "DATABASE", "text1", Drop, "", Level::Warning,
                   "goes on without it"},
        DamageCase{"BadElementLine", "DESKTOP", "button3", SetField(1, "top"), "", Level::Error, "not an element line"},
        DamageCase{"ColourOutOfRange", "PADD", "label1", SetField(6, "222232299"), "", Level::Error,
                   "channel above 255"},
        DamageCase{"MissingPicture", "DESKTOP", "button2", SetField(4, "nosuchpicture"), "", Level::Error,
                   "nosuchpicture.bmp is not in the theme folder"},
        DamageCase{"PictureThatDoesNotDecode", "DESKTOP", "button2", SetField(5, "broken"), "broken.bmp", Level::Error,
                   "broken.bmp does not decode"},
        DamageCase{"PngThatDoesNotDecode", "DESKTOP", "button2", SetField(5, "broken"), "Broken.PNG", Level::Error,
                   "Broken.PNG does not decode"},
        DamageCase{"MovieThatDoesNotDecode", "SHUTDOWN", "movie1", SetField(4, "broken"), "broken.avi", Level::Error,
                   "broken.avi does not decode"},
        // The shell goes on without a sound.
        DamageCase{"SoundThatDoesNotDecode", "DATABASE", "soundsearchfound",
                   [](const QString&) { return QStringLiteral("soundsearchfound=broken"); }, "broken.wav",
                   Level::Warning, "broken.wav does not decode"},
        DamageCase{"MissingHoverSound", "DESKTOP", "button2", SetField(6, "nosuchsound"), "", Level::Warning,
                   "nosuchsound.wav is not in the theme folder"},
        // A slip loses the element it was meant to be.
        DamageCase{"MisspelledKey", "DESKTOP", "button2", Rename("buton2"), "", Level::Error,
                   "the shell reads no key buton2 in [DESKTOP]: did you mean button2?"},
        DamageCase{"UnknownKeyNearNoOther", "DESKTOP", "button2", Rename("glitter"), "", Level::Warning,
                   "the shell reads no key glitter in [DESKTOP]"},
        DamageCase{"DuplicateKey", "EXPLORER", "driveX", Twice, "", Level::Warning, "driveX again (first at line", 1},
        DamageCase{"FontNotInstalled", "PADD", "label1", SetField(4, "DejaVu Sanz"), "", Level::Warning,
                   "font \"DejaVu Sanz\" is not installed"},
        DamageCase{"PictureOfAnotherSize", "BROWSER", "historyback", SetField(2, "230"), "", Level::Warning,
                   "picture browser1024_historybox is 240x406, its element 230x406"},
        DamageCase{"ButtonUnderTheProgramArea", "DESKTOP", "button1", SetField(0, "100"), "", Level::Warning,
                   "lies under the program area (204,60 804x648)"},
        DamageCase{"UnknownCommandWord", "DESKTOP", "button9", SetField(9, "ACTIONEXPLODE"), "", Level::Error,
                   "unknown command word ACTIONEXPLODE"},
        DamageCase{"ElementOutsideItsScreen", "DESKTOP", "button1", SetField(0, "900"), "", Level::Error,
                   "outside the screen (1024x768)"},
        DamageCase{"ElementOutsideItsPanel", "PADD", "button1", SetField(1, "640"), "", Level::Error,
                   "outside the program area"},
        DamageCase{"ElementOutsideItsDialog", "SHUTDOWN", "button1", SetField(0, "300"), "", Level::Error,
                   "outside the dialog's background"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Headers and sections the shell reads otherwise than they look, or not at all.
TEST(ThemeCheck, SectionsTheShellDoesNotReadAreToldAtTheirHeaders) {
  const struct {
    const char* added;
    const char* text;
  } cases[] = {
      {"[DESKTOP]\nbutton1=1,1,1,1", "[DESKTOP] again (first at line 16): the shell reads only the first"},
      {"[DESKTOPP]\nbutton1=1,1,1,1", "the shell reads no section [DESKTOPP]: did you mean DESKTOP?"},
      {"[SHUTDOWN\nbutton1=1,1,1,1", "the section header has no closing ]: the shell reads it as [SHUTDOWN]"},
      {"SHUTDOWN]", "\"SHUTDOWN]\" is neither a key (name=value) nor a section header"},
  };
  // A fresh copy for each case, so appended sections do not pile up from one case to the next.
  for (const auto& c : cases) {
    ThemeCopy theme;
    const QString layout = QStringLiteral("Default1024.ini");
    const int line = theme.Append(layout, QLatin1String(c.added));
    const std::vector<Finding> findings = theme_check::CheckTheme(theme.Themes(), QStringLiteral("Default"));
    std::vector<Finding> found;
    // The appended text may bring other findings, such as ones about its button1 line. Only
    // warnings containing the expected words are counted, and there must be exactly one.
    for (const Finding& finding : findings)
      if (finding.level == Level::Warning && finding.text.contains(QLatin1String(c.text))) found.push_back(finding);
    ASSERT_EQ(found.size(), 1u) << c.added << "\n" << Listed(findings);
    // The finding is told at the header, which is the first appended line.
    EXPECT_EQ(found[0].line, line) << c.added;
  }
}

// Runs on the generated Themes folder itself rather than a copy, because nothing is changed.
TEST(ThemeCheck, DefaultThemeHasEveryKeyTheShellReadsAndNothingToTell) {
  // Every key the checker's table expects is in each generated layout file: the table and the
  // generator cannot drift apart unnoticed.
  EXPECT_EQ(Listed(theme_check::CheckTheme(kThemes, QStringLiteral("Default"))), "");
}

// Many layout lines name hover.wav. The link is removed before the junk is written, so the
// generated sound stays untouched. The single finding must name Default800.ini.
TEST(ThemeCheck, AFileManyLinesNameIsToldOnceAtTheFirst) {
  ThemeCopy theme;
  ASSERT_TRUE(QFile::remove(theme.Themes() + QStringLiteral("/Default/hover.wav")));
  theme.WriteMedia(QStringLiteral("hover.wav"), kJunk);

  const std::vector<Finding> findings = theme_check::CheckTheme(theme.Themes(), QStringLiteral("Default"));

  ASSERT_EQ(findings.size(), 1u) << Listed(findings);
  EXPECT_EQ(QFileInfo(findings[0].file).fileName(), QStringLiteral("Default800.ini"));
  QFile layout(theme.Themes() + QStringLiteral("/Default800.ini"));
  ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(layout.readAll()).split(u'\n');
  // The first line containing ",hover," is taken as the first to name the sound as a whole field.
  // Its 0-based index plus one is the line number the finding must give.
  const auto first =
      std::ranges::find_if(lines, [](const QString& line) { return line.contains(QStringLiteral(",hover,")); });
  EXPECT_EQ(findings[0].line, int(first - lines.begin()) + 1);
}

// The background line is upper-cased, and the theme is asked for as "default". Names that differ
// only in letter case must still be found, and nothing is reported.
TEST(ThemeCheck, NamesFoundInAnotherLetterCaseAreNoFault) {
  ThemeCopy theme;
  theme.EditKey(QStringLiteral("Default800.ini"), QStringLiteral("GENERAL"), QStringLiteral("background"),
                [](const QString& line) { return line.toUpper(); });
  EXPECT_TRUE(theme_check::CheckTheme(theme.Themes(), QStringLiteral("default")).empty());
}

TEST(ThemeCheck, MissingLayoutFileAndThemeFolderAreErrorsOfTheirFiles) {
  ThemeCopy theme;
  ASSERT_TRUE(QFile::remove(theme.Themes() + QStringLiteral("/Default1152.ini")));
  ASSERT_TRUE(
      QFile::rename(theme.Themes() + QStringLiteral("/Default.ini"), theme.Themes() + QStringLiteral("/Dusk.ini")));
  // Dusk gets no wide layouts either. Only the 1152 one is expected among the findings, since wide
  // layouts are optional.
  for (const QString& width : {QStringLiteral("800"), QStringLiteral("1024")})
    QFile::copy(theme.Themes() + QStringLiteral("/Default") + width + QStringLiteral(".ini"),
                theme.Themes() + QStringLiteral("/Dusk") + width + QStringLiteral(".ini"));
  ASSERT_TRUE(QDir(theme.Themes()).rename(QStringLiteral("Default"), QStringLiteral("Elsewhere")));

  const std::vector<Finding> findings = theme_check::CheckTheme(theme.Themes(), QStringLiteral("Dusk"));

  const std::string listed = Listed(findings);
  // Findings print as path:line: level: text, and the line number is left out for a finding about
  // a file as a whole, as the second expectation shows.
  EXPECT_NE(
      listed.find(
          (theme.Themes() + QStringLiteral("/Dusk.ini:2: error: the theme folder Default is missing")).toStdString()),
      std::string::npos)
      << listed;
  EXPECT_NE(
      listed.find(
          (theme.Themes() + QStringLiteral("/Dusk1152.ini: error: no layout file for 1152x864 screens")).toStdString()),
      std::string::npos)
      << listed;
  EXPECT_TRUE(theme_check::HasError(findings));
}

// A wide layout is the theme's choice: the ones it has are checked against their own screens.
TEST(ThemeCheck, WideLayoutsAreCheckedAgainstTheirScreens) {
  ThemeCopy theme;
  const QString layout = QStringLiteral("Default1366.ini");
  const int line = theme.EditKey(layout, QStringLiteral("DESKTOP"), QStringLiteral("button1"), SetField(0, "1300"));
  ASSERT_TRUE(QFile::remove(theme.Themes() + QStringLiteral("/Default1920.ini")));

  const std::vector<Finding> findings = theme_check::CheckTheme(theme.Themes(), QStringLiteral("Default"));

  ASSERT_EQ(findings.size(), 1u) << Listed(findings);
  EXPECT_EQ(QFileInfo(findings[0].file).fileName(), layout);
  EXPECT_EQ(findings[0].line, line);
  EXPECT_TRUE(findings[0].text.contains(QStringLiteral("outside the screen (1366x768)"))) << Listed(findings);
}

// A path that does not exist, then a plain file. Each must give exactly one finding with exactly
// this text, and nothing about layouts.
TEST(ThemeCheck, AThemesFolderThatIsNoFolderIsOneErrorSayingWhich) {
  testing::TempDir dir;
  dir.Write(QStringLiteral("file"), "");
  const struct {
    QString themes;
    const char* text;
  } cases[] = {{dir.Path(QStringLiteral("missing")), "no such folder"},
               {dir.Path(QStringLiteral("file")), "not a folder"}};
  for (const auto& c : cases) {
    const std::vector<Finding> findings = theme_check::CheckTheme(c.themes, QStringLiteral("Default"));
    ASSERT_EQ(findings.size(), 1u) << Listed(findings);
    EXPECT_EQ(findings[0].text, QLatin1String(c.text));
  }
}

// ChosenTheme is handed the Themes folder with a trailing slash, while startup.ini sits one level
// up. With no file or no theme key it falls back to Default. Section and key names match in any
// letter case, and an older layout-file name maps to its theme.
TEST(ThemeCheck, ChosenThemeIsTheOneStartupIniNames) {
  struct Case {
    const char* startup;  // nullptr: no startup.ini
    const char* theme;
  };
  const Case cases[] = {
      {nullptr, "Default"},
      {"[GENERAL]\nprogramdir=/x/\n", "Default"},
      {"[GENERAL]\ntheme=Night\n", "Night"},
      {"[general]\nTHEME=default1024\n", "Default"},  // older set-ups named the layout file
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so no startup.ini from an earlier case is left behind.
    testing::TempDir dir;
    QDir().mkpath(dir.Path(QStringLiteral("Themes")));
    if (c.startup) dir.Write(QStringLiteral("startup.ini"), c.startup);
    EXPECT_EQ(theme_check::ChosenTheme(dir.Path(QStringLiteral("Themes/"))), QLatin1String(c.theme))
        << (c.startup ? c.startup : "no startup.ini");
  }
}

}  // namespace
}  // namespace orvax
