// The bundled Default theme as the shell will find it: every layout names pictures, movies and
// sounds that exist and load, and places the desktop where all of it can be seen and used.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPolygon>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

#include "app/Panels.h"
#include "app/ShellSchema.h"
#include "dialogs/DialogKeys.h"
#include "ini/IniStore.h"
#include "panels/browser/BrowserKeys.h"
#include "panels/database/DatabaseData.h"
#include "panels/database/DatabaseKeys.h"
#include "panels/engineering/EngineeringKeys.h"
#include "panels/explorer/ExplorerKeys.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/security/SecurityKeys.h"
#include "shell/StartupKeys.h"
#include "skin/ElementRecord.h"
#include "skin/GeneralKeys.h"
#include "widgets/AviMovie.h"

namespace orvax {
namespace {

// The trailing slash lets paths be built by appending a bare name, such as kThemeFolder + "hover"
// + ".wav".
const QString kThemesDir = QStringLiteral(ORVAX_THEME_DIR "/Themes/");
const QString kThemeFolder = kThemesDir + QStringLiteral("Default/");

struct Screen {
  int width;
  int height;
};
// Every screen the generated theme has a layout for. Each parameterised suite runs once per entry
// and reads Default<width>.ini.
const Screen kAllScreens[] = {{800, 600}, {1024, 768}, {1152, 864}, {1280, 800}, {1366, 768}, {1920, 1080}};

// Lets gtest print a Screen parameter as 1024x768 in failure messages instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

// One element line: the first four numbers as a rectangle, and the remaining fields kept as text
// for each test to interpret.
struct Element {
  QRect rect;
  QStringList fields;
};

// The third and fourth numbers are the width and height, not a far corner: "10,20,30,40,a,b" gives
// QRect(10,20,30,40) with fields {a, b}. Fewer than four parts, or a non-integer among the first
// four, gives nothing.
std::optional<Element> ParseElementLine(const QString& line) {
  const QStringList parts = line.split(QLatin1Char(','));
  if (parts.size() < 4) return std::nullopt;
  int numbers[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return Element{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), parts.mid(4)};
}

// What the checks need of a PCM wave file.
struct Wave {
  // The format tag, where 1 stands for PCM. ExpectPlayableSound demands it.
  int format = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<qint16> samples;  // only for 16-bit data
};

// Walks the RIFF chunks after the 12-byte header and skips any it does not know. It returns
// nothing when the file fails to open, lacks RIFF/WAVE, has a chunk running past the end, or has
// no fmt chunk followed by a non-empty data chunk.
std::optional<Wave> ReadWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  Wave wave;
  bool sawFormat = false, sawData = false;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    // Every chunk is a 4-byte id and a 4-byte little-endian size, then its body.
    const qsizetype size = qFromLittleEndian<quint32>(data + at + 4);
    const qsizetype body = at + 8;
    // A size reaching past the end makes the whole file unreadable, not a short one to read in
    // part.
    if (body + size > bytes.size()) return std::nullopt;
    // Only the first 16 bytes of fmt are used: format at 0, channels at 2, sample rate at 4 and
    // bits at 14. The byte rate and block align between them are skipped.
    if (id == "fmt " && size >= 16) {
      wave.format = qFromLittleEndian<quint16>(data + body);
      wave.channels = qFromLittleEndian<quint16>(data + body + 2);
      wave.sampleRate = int(qFromLittleEndian<quint32>(data + body + 4));
      wave.bitsPerSample = qFromLittleEndian<quint16>(data + body + 14);
      sawFormat = true;
    } else if (id == "data" && sawFormat) {
      if (wave.bitsPerSample == 16)
        for (qsizetype i = 0; i + 1 < size; i += 2) wave.samples.push_back(qFromLittleEndian<qint16>(data + body + i));
      // The last data chunk decides: an empty one leaves sawData false, so a zero-length sound
      // fails ExpectPlayableSound.
      sawData = size > 0;
    }
    // Chunk bodies are padded to an even length: a 5-byte body moves on 14 bytes (8 of header, 5
    // of body, 1 of padding).
    at = body + size + (size & 1);
  }
  if (!sawFormat || !sawData) return std::nullopt;
  return wave;
}

// Luma as video weighs it: how bright a picture looks, 0 to 255.
double MeanLuma(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // The weights add up to 1, so white gives 255 and black 0, while pure red gives about 76 and
      // pure green about 150.
      sum += 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
    }
  return sum / (double(image.width()) * image.height());
}

// The contrast of two colours as the web's accessibility guidelines define it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& colour) {
    auto linear = [](int channel) {
      const double v = channel / 255.0;
      // Up to 0.04045 a channel lies on the straight part of the sRGB curve, and above it on the
      // power-2.4 part.
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
  };
  const double first = luminance(a);
  const double second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Only the form is checked, exactly nine digits: "255255255" matches, while "25525525" and
// "#ffffff" do not. The value is left to ParseColour.
bool IsColourText(const QString& field) {
  static const QRegularExpression kColour(QStringLiteral("^\\d{9}$"));
  return kColour.match(field).hasMatch();
}

// Looks for <name>.wav in the Default folder. The ASSERT returns only from this helper, so the
// calling test goes on with its later sounds and checks.
void ExpectPlayableSound(const QString& name) {
  const std::optional<Wave> wave = ReadWave(kThemeFolder + name + ".wav");
  ASSERT_TRUE(wave) << name.toStdString() << ".wav is missing or not a RIFF WAVE file";
  EXPECT_EQ(wave->format, 1) << name.toStdString() << ": not PCM";
  EXPECT_EQ(wave->bitsPerSample, 16) << name.toStdString();
  EXPECT_GE(wave->channels, 1) << name.toStdString();
  EXPECT_GT(wave->sampleRate, 0) << name.toStdString();
}

// Pictures are named without their extension and read as PNG. A missing or unreadable file gives a
// null QImage, whose size is 0x0.
QImage Picture(const QString& name) { return QImage(kThemeFolder + name + ".png", "PNG"); }

// A button's pictures fill its rectangle.
void ExpectButtonPictures(const Element& button) {
  ASSERT_GE(button.fields.size(), 2);
  const std::string name = button.fields[0].toStdString();
  const QImage normal = Picture(button.fields[0]);
  const QImage lit = Picture(button.fields[1]);
  ASSERT_FALSE(normal.isNull()) << name;
  ASSERT_FALSE(lit.isNull()) << name << " lit";
  EXPECT_EQ(normal.size(), button.rect.size()) << name;
  EXPECT_EQ(lit.size(), button.rect.size()) << name;
}

// A button that works: its pictures, its sounds, played without waiting.
void ExpectWorkingButton(const std::string& key, const Element& button) {
  ASSERT_GE(button.fields.size(), 6) << key;
  EXPECT_EQ(button.fields[4], "1") << key << ": sounds should play asynchronously";
  ExpectButtonPictures(button);
  ExpectPlayableSound(button.fields[2]);
  ExpectPlayableSound(button.fields[3]);
}

// A label, entry field or list: a font the machine has, a size, and light text on a dark ground.
void ExpectLightTextOnDark(const std::string& key, const Element& text) {
  // Fields 0 to 3 are the font family, the size in points, the text colour and the background
  // colour.
  ASSERT_GE(text.fields.size(), 4) << key;
  EXPECT_EQ(text.fields[0], "DejaVu Sans") << key;
  bool isNumber = false;
  EXPECT_GT(text.fields[1].toInt(&isNumber), 0) << key;
  EXPECT_TRUE(isNumber) << key;
  ASSERT_TRUE(IsColourText(text.fields[2])) << key << " text colour " << text.fields[2].toStdString();
  ASSERT_TRUE(IsColourText(text.fields[3])) << key << " back colour " << text.fields[3].toStdString();
  // Light on dark means the text's gray is more than 128 above the background's: 230 on 40 passes,
  // and 200 on 80 does not.
  EXPECT_GT(qGray(ParseColour(text.fields[2]).rgb()), qGray(ParseColour(text.fields[3]).rgb()) + 128) << key;
}

// Reads the layout file of one screen width.
class LayoutFileTest : public ::testing::Test {
 protected:
  // Each subclass picks the screen, and with it the Default<width>.ini that every reader below
  // opens.
  virtual Screen CurrentScreen() const = 0;
  // Only the width names the file: a 1366x768 screen reads Default1366.ini.
  QString LayoutFile() const { return kThemesDir + QStringLiteral("Default%1.ini").arg(CurrentScreen().width); }
  QRect ScreenRect() const { return {0, 0, CurrentScreen().width, CurrentScreen().height}; }

  // Any status but Ok, such as a missing file or key, gives nothing, which callers tell apart from
  // an empty value.
  std::optional<QString> Value(const QString& section, const QString& key) {
    QString value;
    if (ini_.Read(LayoutFile(), section, key, value) != IniStore::Status::Ok) return std::nullopt;
    return value;
  }

  // The element line of a key that must be there.
  Element ElementOf(const QString& section, const QString& key) {
    // A missing key or a malformed line is recorded as a failure, and an empty Element is
    // returned, so the test goes on and reports more. Its empty rectangle then fails the later
    // checks too.
    const std::optional<QString> line = Value(section, key);
    if (!line) {
      ADD_FAILURE() << section.toStdString() << "/" << key.toStdString() << " is missing";
      return {};
    }
    const std::optional<Element> element = ParseElementLine(*line);
    if (!element) ADD_FAILURE() << key.toStdString() << " is not an element line: " << line->toStdString();
    return element.value_or(Element{});
  }

  // Every element line of the layout file, named by its section and key. The generator writes
  // one key a line, so reading line by line finds them all.
  std::vector<std::pair<std::string, Element>> EveryElement() const {
    QFile file(LayoutFile());
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << LayoutFile().toStdString() << " does not open";
      return {};
    }
    std::vector<std::pair<std::string, Element>> elements;
    QString section;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
      // Lines are trimmed, so indentation or a carriage return at the end does not hide a key.
      const QString line = QString::fromUtf8(bytes).trimmed();
      const qsizetype equals = line.indexOf(u'=');
      if (line.startsWith(u'[')) {
        // The section is whatever lies between '[' and the first ']'.
        section = line.mid(1, line.indexOf(u']') - 1);
      } else if (equals > 0 && !line.startsWith(u';')) {
        if (std::optional<Element> element = ParseElementLine(line.mid(equals + 1)))
          elements.emplace_back((section + u'/' + line.left(equals)).toStdString(), *element);
      }
    }
    return elements;
  }

  // One IniStore serves every read of a fixture.
  IniStore ini_;
};

// Runs each desktop check once per entry of kAllScreens.
class DefaultThemeLayout : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }

  // Desktop buttons are button1 up to the count general_keys fixes. A missing one fails and adds
  // an empty element, so the list length never changes.
  std::vector<Element> DesktopButtons() {
    std::vector<Element> buttons;
    for (int n = 1; n <= general_keys::kDesktopButtonCount; ++n)
      buttons.push_back(
          ElementOf(general_keys::kDesktopSection, QLatin1String(general_keys::kButton) + QString::number(n)));
    return buttons;
  }
};

// The contrast measure itself, on pairs whose ratios the guidelines quote.
TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
  // A colour against itself gives 1 whatever the colour, because the two luminances cancel.
  const struct {
    QColor a, b;
    double ratio;
  } pairs[] = {{Qt::black, Qt::white, 21.0}, {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, {Qt::red, Qt::red, 1.0}};
  for (const auto& pair : pairs)
    EXPECT_NEAR(ContrastRatio(pair.a, pair.b), pair.ratio, 0.01) << pair.a.name().toStdString();
}

// The index file names its picture folder under the startup section and key, and that folder must
// exist beside it.
TEST(DefaultThemeIndex, NamesItsPictureFolder) {
  IniStore ini;
  QString dir;
  ASSERT_EQ(ini.Read(kThemesDir + "Default.ini", startup_keys::kSection, startup_keys::kThemeFolder, dir),
            IniStore::Status::Ok);
  EXPECT_EQ(dir, "Default");
  EXPECT_TRUE(QFile::exists(kThemesDir + dir));
}

// Flags are compared without regard to case, and a missing key reads as "" so it fails. The size
// key must be absent altogether.
TEST_P(DefaultThemeLayout, GeneralSettings) {
  EXPECT_EQ(Value(general_keys::kSection, general_keys::kTitle), "ORVAX Terminal");
  EXPECT_FALSE(Value(general_keys::kSection, general_keys::kSize)) << "the window should take the work area";
  EXPECT_EQ(Value(general_keys::kSection, general_keys::kPlaySounds).value_or("").toLower(), "true");
  EXPECT_EQ(Value(general_keys::kSection, general_keys::kPlayBackSound).value_or("").toUpper(), "TRUE");
  EXPECT_EQ(Value(general_keys::kSection, general_keys::kPlayAnimations).value_or("").toLower(), "true");
  bool isNumber = false;
  // The animation time must be a positive integer. Something that is not a number gives 0 and
  // fails both checks.
  EXPECT_GT(Value(general_keys::kSection, general_keys::kTimeAnimations).value_or("").toInt(&isNumber), 0);
  EXPECT_TRUE(isNumber);
}

TEST_P(DefaultThemeLayout, BackgroundFillsTheScreen) {
  // A missing background key reads as "", which loads no picture and fails the null check.
  const QImage background = Picture(Value(general_keys::kSection, general_keys::kBackground).value_or(""));
  ASSERT_FALSE(background.isNull());
  EXPECT_EQ(background.size(), ScreenRect().size());
}

// The back and startup sounds, then both sounds of every desktop button.
TEST_P(DefaultThemeLayout, EverySoundIsAPcmWave) {
  ExpectPlayableSound(Value(general_keys::kSection, general_keys::kBackSound).value_or(""));
  ExpectPlayableSound(Value(general_keys::kSection, general_keys::kStartupSound).value_or(""));
  for (const Element& button : DesktopButtons()) {
    ASSERT_GE(button.fields.size(), 4);
    ExpectPlayableSound(button.fields[2]);
    ExpectPlayableSound(button.fields[3]);
  }
}

// The movie must be a GIF of its element's size with more than one frame, loop count -1
// (QImageReader's value for looping forever), and frames that all decode.
TEST_P(DefaultThemeLayout, DesktopMovieIsALoopingAnimationOfItsRectangle) {
  const Element movie = ElementOf(general_keys::kDesktopSection, general_keys::kDesktopMovie);
  ASSERT_FALSE(movie.fields.isEmpty());
  QImageReader reader(kThemeFolder + movie.fields[0] + ".gif", "gif");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  EXPECT_GT(reader.imageCount(), 1);
  EXPECT_EQ(reader.loopCount(), -1) << "the animation should loop forever";
  EXPECT_EQ(reader.size(), movie.rect.size());
  // Each read() advances one frame in order, and a null image marks a frame that failed.
  for (int frame = 0; frame < reader.imageCount(); ++frame)
    EXPECT_FALSE(reader.read().isNull()) << "frame " << frame << ": " << reader.errorString().toStdString();
}

TEST_P(DefaultThemeLayout, ButtonsShowTheirPicturesAndLightUp) {
  for (const Element& button : DesktopButtons()) {
    ASSERT_GE(button.fields.size(), 6);
    ExpectButtonPictures(button);
    EXPECT_EQ(button.fields[4], "1") << button.fields[0].toStdString() << ": sounds should play asynchronously";
  }
}

// QRect's contains and intersects work on pixels, so rectangles that only meet at an edge do not
// overlap, while one shared pixel does.
TEST_P(DefaultThemeLayout, EverythingIsOnScreenAndNothingCoversAButton) {
  const std::vector<Element> buttons = DesktopButtons();
  const QRect program = ElementOf(general_keys::kSection, general_keys::kProgram).rect;
  const QRect movie = ElementOf(general_keys::kDesktopSection, general_keys::kDesktopMovie).rect;
  EXPECT_TRUE(ScreenRect().contains(program)) << "program area";
  EXPECT_TRUE(ScreenRect().contains(movie)) << "desktop movie";
  EXPECT_FALSE(program.intersects(movie)) << "panels would hide the desktop movie";
  for (size_t i = 0; i < buttons.size(); ++i) {
    const QRect& rect = buttons[i].rect;
    EXPECT_FALSE(rect.isEmpty()) << "button" << i + 1;
    EXPECT_TRUE(ScreenRect().contains(rect)) << "button" << i + 1;
    EXPECT_FALSE(rect.intersects(program)) << "button" << i + 1 << " lies under the program area";
    EXPECT_FALSE(rect.intersects(movie)) << "button" << i + 1 << " lies under the desktop movie";
    // Each pair of buttons is compared once, j after i.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(rect.intersects(buttons[j].rect)) << "button" << i + 1 << " and button" << j + 1;
  }
}

// Field 5 of each button is its command. The set must equal these nine words, so a missing or
// extra word fails, though which button carries which word is not checked.
TEST_P(DefaultThemeLayout, DesktopReachesEveryMainCommand) {
  QSet<QString> commands;
  for (const Element& button : DesktopButtons())
    if (button.fields.size() >= 6) commands << button.fields[5];
  const QSet<QString> expected{"PADDSHOW",     "EXPLORERSHOW", "BROWSERSHOW", "DATABASESHOW", "ENGINEERINGSHOW",
                               "SECURITYSHOW", "SHUTDOWNSHOW", "ABOUTSHOW",   "ACTIONEXIT"};
  EXPECT_EQ(commands, expected);
}

// Every label, entry field and list of every section: text of the usual size needs a contrast of
// 4.5 to 1 against its background to be read with ease.
TEST_P(DefaultThemeLayout, EveryTextStandsOutFromItsBackground) {
  constexpr double kReadableContrast = 4.5;
  int texts = 0;
  for (const auto& [name, element] : EveryElement()) {
    const QStringList& f = element.fields;
    // The security overview keeps its background in Field5; Field4 is its selection's background.
    const int back = name == std::string(security_keys::kSection) + "/" + security_keys::kOverview ? 4 : 3;
    // Elements with too few fields, or whose field 2 or background field is not a nine-digit
    // colour, are not texts and are skipped; a button's fields name pictures, for instance.
    if (f.size() <= back || !IsColourText(f[2]) || !IsColourText(f[back])) continue;
    ++texts;
    EXPECT_GE(ContrastRatio(ParseColour(f[2]), ParseColour(f[back])), kReadableContrast)
        << name << ": " << f[2].toStdString() << " on " << f[back].toStdString();
  }
  // Guards against a read that skips every element and passes with nothing checked.
  EXPECT_GT(texts, 0) << "no text element read";
}

// Every button of every section glows brighter under the pointer, never only paler or alike.
TEST_P(DefaultThemeLayout, EveryLitButtonIsBrighterThanItsNormalPicture) {
  constexpr double kPlainToSee = 20;  // mean luma, of 255
  int buttons = 0;
  for (const auto& [name, element] : EveryElement()) {
    if (element.fields.size() < 2) continue;
    // An element counts as a button only when fields 0 and 1 both load as PNG pictures.
    const QImage normal = Picture(element.fields[0]);
    const QImage lit = Picture(element.fields[1]);
    if (normal.isNull() || lit.isNull()) continue;  // a text, a movie or a tray: not a button
    ++buttons;
    // With a normal picture of mean luma 60, the lit one needs more than 80.
    EXPECT_GT(MeanLuma(lit), MeanLuma(normal) + kPlainToSee) << name << ": " << element.fields[1].toStdString();
  }
  EXPECT_GT(buttons, 0) << "no button read";
}

TEST_P(DefaultThemeLayout, GateSoundsAndWaveBoxHeader) {
  QSet<QString> gate;
  for (const char* key : {dialog_keys::kGateStart, dialog_keys::kGateRight, dialog_keys::kGateWrong}) {
    const QString sound = Value(dialog_keys::kGateSection, key).value_or("");
    ExpectPlayableSound(sound);
    gate << sound;
  }
  // The three names go into a set, so any repeated name leaves fewer than 3.
  EXPECT_EQ(gate.size(), 3) << "the gate's three moments should sound different";
  EXPECT_EQ(Value(dialog_keys::kWaveBoxSection, dialog_keys::kWaveBoxHeader), "SELECT A SOUND");
}

// Test names end in Width and the width, such as Width1366. Every width in kAllScreens differs, so
// the names stay unique.
INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeLayout, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// A wide layout is the 4:3 design of its height made wider, not stretched: the program area and
// the lists, texts and wells in it take the extra width, keys keep their size.
class DefaultThemeWideLayout : public LayoutFileTest {
 protected:
  // The screen is set by At before each read rather than by a parameter, so one test can compare
  // two layouts.
  Screen CurrentScreen() const override { return screen_; }

  // Switches LayoutFile to the given screen's file and reads one element. The switch holds until
  // the next call.
  Element At(Screen screen, const QString& section, const QString& key) {
    screen_ = screen;
    return ElementOf(section, key);
  }

  Screen screen_{};
};

TEST_F(DefaultThemeWideLayout, ListsAndTextsTakeTheExtraWidthAndKeysKeepTheirSize) {
  constexpr Screen kFourThree{1024, 768};
  constexpr Screen kWide{1366, 768};  // the same height: the same scale
  // 342 extra pixels at the same height, and 171 each where two columns share them.
  constexpr int kExtra = 1366 - 1024;
  namespace organizer = organizer_keys;
  const QString input1 = QStringLiteral("%1%2").arg(organizer::kInput).arg(1);
  const QString input9 = QStringLiteral("%1%2").arg(organizer::kInput).arg(9);
  // growth is the expected width of the wide element minus that of the 4:3 one. A 0 marks keys and
  // an overview that keep their size.
  const struct {
    const char* section;
    QString key;
    int growth;  // in the wide layout's pixels
  } cases[] = {
      {general_keys::kSection, general_keys::kProgram, kExtra},
      {organizer::kPanelSection, organizer::kInlay, kExtra},
      {organizer::kPanelSection, organizer::kOverview, 0},
      {organizer::kAgendaSection, organizer::kSubviewList, kExtra},
      {organizer::kAgendaSection, organizer::kAgendaText, kExtra},
      {organizer::kAddressSection, input1, kExtra / 2},  // the two columns share it
      {organizer::kAddressSection, input9, kExtra / 2},
      {organizer::kCalendarSection, input1, kExtra / 2},
      {organizer::kCalendarSection, organizer::kCalendarDayCell, kExtra / 2},  // as wide as its box
      {database_keys::kSection, database_keys::kList, kExtra},
      {database_keys::kSection, database_keys::kText, kExtra},
      {explorer_keys::kSection, explorer_keys::kPathLabel, kExtra},
      {explorer_keys::kSection, explorer_keys::kFileList, kExtra / 2},
      {explorer_keys::kSection, explorer_keys::kCargoList, kExtra / 2},
      {engineering_keys::kSection, engineering_keys::kText, kExtra},
      {browser_keys::kSection, browser_keys::kView, kExtra},
      {browser_keys::kSection, browser_keys::kSmallView, kExtra},
      {security_keys::kSection, security_keys::kOverview, kExtra},
      {organizer::kPanelSection, QLatin1String(organizer::kButton) + u'7', 0},
      {database_keys::kSection, QLatin1String(database_keys::kButton) + u'9', 0},
      {dialog_keys::kShutDownSection, QLatin1String(general_keys::kButton) + u'1', 0},
  };
  for (const auto& c : cases) {
    // Each read names its own screen, so the two widths come from Default1024.ini and
    // Default1366.ini in turn.
    const int fourThree = At(kFourThree, c.section, c.key).rect.width();
    const int wide = At(kWide, c.section, c.key).rect.width();
    EXPECT_EQ(wide - fourThree, c.growth) << c.section << "/" << c.key.toStdString();
  }
}

// The keys that end a row in the 4:3 design end it in a wide one too: at the right edge.
TEST_F(DefaultThemeWideLayout, RowsEndAtTheRightEdge) {
  const QString close = QLatin1String(organizer_keys::kButton) + u'7';
  // The gap from the element's rightmost pixel to the program area's width, scaled to a 768-line
  // height so layouts of different heights compare. At 1920x1080 a gap of 100 counts as 100 * 768
  // / 1080 = 71, after integer division.
  const auto fromRight = [&](Screen screen, const char* section, const QString& key) {
    const QRect program = At(screen, general_keys::kSection, general_keys::kProgram).rect;
    return (program.width() - At(screen, section, key).rect.right()) * 768 / screen.height;
  };
  for (const Screen screen : {Screen{1280, 800}, Screen{1366, 768}, Screen{1920, 1080}}) {
    for (const auto& [section, key] : {std::pair{organizer_keys::kPanelSection, close},
                                       std::pair{browser_keys::kSection, QString(browser_keys::kBusyMovie)}}) {
      // Within 2 scaled pixels of the 1024x768 gap, which leaves room for rounding in the layouts
      // and in the scaling.
      EXPECT_NEAR(fromRight(screen, section, key), fromRight({1024, 768}, section, key), 2)
          << screen.width << " " << section << "/" << key.toStdString();
    }
  }
}

// The keys of `section` whose element lines are of one of `kinds`, as the schema declares them,
// numbered sets counted out.
QStringList SchemaKeys(const char* section, std::initializer_list<const theme_schema::ElementKind*> kinds) {
  QStringList keys;
  for (const theme_schema::SectionRule& rule : ShellSchema()) {
    if (qstrcmp(rule.section, section) != 0) continue;
    for (const theme_schema::KeyRule& key : rule.keys) {
      if (std::ranges::find(kinds, key.element) != kinds.end()) keys << key.Names();
    }
  }
  return keys;
}

// What a dialog's section must hold beside what the schema says of it: each button's command.
struct Dialog {
  // The layout file's section that holds the dialog's keys.
  const char* section;
  std::vector<std::pair<const char*, const char*>> commands;  // button key, command
  bool pictureInProgram;                                      // the about box: 420x280, drawn by the program
};

// Names a Dialog parameter by its section in gtest messages.
void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.section; }

// Only the buttons listed here are checked for commands, sounds and placement.
const Dialog kDialogs[] = {
    {dialog_keys::kRequesterSection,
     {{"button1", "ACTIONOK"}, {"button2", "ACTIONCLOSE"}, {"button3", "ACTIONOK"}},
     false},
    {dialog_keys::kInputBoxSection, {{"button1", "ACTIONOK"}, {"button2", "ACTIONCLOSE"}}, false},
    {dialog_keys::kWaveBoxSection,
     {{"button1", "ACTIONPLAYWAVE"}, {"button2", "WAVEBOXOK"}, {"button3", "ACTIONCLOSE"}},
     false},
    {dialog_keys::kShutDownSection,
     {{"button1", "ACTIONRELOGON"},
      {"button2", "ACTIONSHUTDOWN"},
      {"button3", "ACTIONREBOOT"},
      {"button4", "ACTIONCLOSE"},
      {"button5", "LOCKTERMINAL"}},
     false},
    {explorer_keys::kDragSection,
     {{"button1", "EXPLORERDRAGCOPY"},
      {"button2", "EXPLORERDRAGMOVE"},
      {"button3", "EXPLORERDRAGSHORTCUT"},
      {"button5", "ACTIONCLOSE"}},
     false},
    {browser_keys::kFavoriteSection,
     {{"button1", "FAVORITEOK"}, {"button2", "FAVORITENEW"}, {"button3", "ACTIONCLOSE"}},
     false},
    {dialog_keys::kAboutSection, {{"button1", "ACTIONCLOSE"}}, true},
};

// Each dialog runs on each screen: 6 screens times 7 dialogs gives 42 instances of every test.
class DefaultThemeDialog : public LayoutFileTest, public ::testing::WithParamInterface<std::tuple<Screen, Dialog>> {
 protected:
  Screen CurrentScreen() const override { return std::get<0>(GetParam()); }
  const Dialog& Expected() const { return std::get<1>(GetParam()); }
  QString Section() const { return QString::fromLatin1(Expected().section); }

  // The dialog is as large as its background picture.
  QRect DialogRect() {
    // The program draws the about box's picture, so its size is fixed rather than read from a
    // picture file.
    if (Expected().pictureInProgram) return {0, 0, 420, 280};
    // A missing or unreadable background gives a 0x0 rectangle, which fails the outline test's
    // first ASSERT.
    return {QPoint(0, 0), Picture(Value(Section(), general_keys::kBackground).value_or("")).size()};
  }

  QStringList Texts() const { return SchemaKeys(Expected().section, {&theme_schema::TextElement()}); }
  QStringList Alarms() const { return SchemaKeys(Expected().section, {&theme_schema::AlarmElement()}); }
  // Alarm elements are movies too, so they are listed here and each has its movie loaded and
  // checked.
  QStringList Movies() const {
    return SchemaKeys(Expected().section, {&theme_schema::AlarmElement(), &theme_schema::MovieElement()});
  }

  std::vector<std::pair<std::string, Element>> Elements(const QStringList& keys) {
    std::vector<std::pair<std::string, Element>> elements;
    for (const QString& key : keys) elements.emplace_back(key.toStdString(), ElementOf(Section(), key));
    return elements;
  }

  std::vector<std::pair<std::string, Element>> AllElements() {
    // Texts, movies and the listed buttons: everything whose place the outline test checks.
    QStringList keys = Texts() + Movies();
    for (const auto& [button, command] : Expected().commands) keys << QLatin1String(button);
    return Elements(keys);
  }

  // The window's outline: x,y:x,y:...
  QPolygon Outline() {
    QPolygon outline;
    // The layout value is "x,y:x,y:..." points. A piece that does not split into two parts is
    // skipped, and a part that is not a number reads as 0.
    for (const QString& point : Value(Section(), dialog_keys::kLayout).value_or("").split(QLatin1Char(':'))) {
      const QStringList xy = point.split(QLatin1Char(','));
      if (xy.size() == 2) outline << QPoint(xy[0].toInt(), xy[1].toInt());
    }
    return outline;
  }
};

TEST_P(DefaultThemeDialog, ButtonsCarryTheirCommandsAndLightUp) {
  for (const auto& [key, command] : Expected().commands) {
    const Element button = ElementOf(Section(), key);
    ExpectWorkingButton(key, button);
    // value(5) gives "" when the button has fewer fields, so a short line fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(button.fields.value(5), command) << key;
  }
}

TEST_P(DefaultThemeDialog, BackgroundAndMoviesLoad) {
  const std::optional<QString> background = Value(Section(), general_keys::kBackground);
  if (Expected().pictureInProgram) {
    // The about box must not name a background of its own.
    EXPECT_FALSE(background) << "the program draws this dialog's picture";
  } else {
    ASSERT_TRUE(background);
    EXPECT_FALSE(Picture(*background).isNull()) << background->toStdString();
  }
  // Only a dialog whose schema lists alarm elements expects sounds. Then every movie, alarm or
  // not, must name a playable sound in field 1.
  const bool sounds = !Alarms().isEmpty();
  QSet<QString> alarms;
  for (const auto& [key, movieLine] : Elements(Movies())) {
    ASSERT_GE(movieLine.fields.size(), sounds ? 2 : 1) << key;
    std::optional<AviMovie> movie = AviMovie::Read(kThemeFolder + movieLine.fields[0] + ".avi");
    ASSERT_TRUE(movie) << key << ": " << movieLine.fields[0].toStdString() << ".avi does not load";
    EXPECT_GT(movie->FrameCount(), 1) << key;
    EXPECT_EQ(movie->FrameSize(), movieLine.rect.size()) << key;
    for (int frame = 0; frame < movie->FrameCount(); ++frame) EXPECT_FALSE(movie->Frame(frame).isNull()) << key;
    if (!sounds) continue;
    ExpectPlayableSound(movieLine.fields[1]);
    alarms << movieLine.fields[1];
  }
  if (sounds) {
    // The distinct sound names must be as many as the alarm keys, so two alarms sharing one sound
    // fail.
    EXPECT_EQ(alarms.size(), Alarms().size()) << "each kind of message has its own alarm";
  }
}

// The outline masks the window: whatever lies outside it would be cut away.
TEST_P(DefaultThemeDialog, EverythingLiesInsideTheDialogAndItsOutline) {
  const QRect dialog = DialogRect();
  ASSERT_FALSE(dialog.isEmpty());
  const QPolygon outline = Outline();
  // The last point repeats the first, so a closed triangle already takes four.
  ASSERT_GE(outline.size(), 4) << "layout";
  EXPECT_EQ(outline.first(), outline.last()) << "the outline should close on its first point";
  for (const QPoint& point : outline)  // outlines run along pixel edges: the far edges count as inside
    EXPECT_TRUE(point.x() >= 0 && point.y() >= 0 && point.x() <= dialog.width() && point.y() <= dialog.height())
        << point.x() << "," << point.y();
  for (const auto& [key, element] : AllElements()) {
    const QRect& r = element.rect;
    EXPECT_FALSE(r.isEmpty()) << key;
    EXPECT_TRUE(dialog.contains(r)) << key;
    // QRect's corners are its outer pixels (bottomRight is x+w-1, y+h-1). Each must fall inside
    // the outline under the odd-even rule.
    for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      EXPECT_TRUE(outline.containsPoint(corner, Qt::OddEvenFill)) << key << " is cut by the outline";
  }
}

TEST_P(DefaultThemeDialog, TextsAreLightOnDark) {
  for (const auto& [key, text] : Elements(Texts())) ExpectLightTextOnDark(key, text);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DefaultThemeDialog,
                         ::testing::Combine(::testing::ValuesIn(kAllScreens), ::testing::ValuesIn(kDialogs)),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, Dialog>>& info) {
                           // Names join the section and the width, such as a section "X" at 800
                           // giving "XWidth800".
                           return std::string(std::get<1>(info.param).section) + "Width" +
                                  std::to_string(std::get<0>(info.param).width);
                         });

// prefix+first through prefix+last inclusive: ("button", 1, 3) gives button1, button2 and button3.
// A first above last gives none.
QStringList Numbered(const QString& prefix, int first, int last) {
  QStringList keys;
  for (int n = first; n <= last; ++n) keys << prefix + QString::number(n);
  return keys;
}

// "x,y WxH" for failure messages, such as "204,60 804x648".
std::string Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The organizer's keys by what they are. The panel lies on the program area, its agenda view on
// the panel's sub-view area (inlay), and the agenda's date keys on their tray (modeback).
const QStringList kPanelTexts = SchemaKeys(organizer_keys::kPanelSection, {&theme_schema::TextElement()});
// Panel keys button1 to button7, matching the seven panel commands below.
const QStringList kPanelButtons = Numbered(organizer_keys::kButton, 1, 7);
const QStringList kAgendaTexts = SchemaKeys(organizer_keys::kAgendaSection, {&theme_schema::TextElement()});
// Agenda keys button1 to button14, matching the fourteen agenda commands below.
const QStringList kAgendaButtons = Numbered(organizer_keys::kButton, 1, 14);
// The date keys are a numbered set of six of their own, lying on the date tray rather than on the
// sub-view area.
const QStringList kDateKeys = Numbered(organizer_keys::kAgendaDateKey, 1, 6);

// Elements with the section and key they were read from.
using NamedElements = std::vector<std::pair<std::string, Element>>;

class DefaultThemeOrganizer : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }

  // Names each element "SECTION/key" for failure messages.
  NamedElements Read(const QString& section, const QStringList& keys) {
    NamedElements elements;
    for (const QString& key : keys) elements.emplace_back((section + "/" + key).toStdString(), ElementOf(section, key));
    return elements;
  }

  QRect ProgramArea() { return ElementOf(general_keys::kSection, general_keys::kProgram).rect; }
  QRect Inlay() { return ElementOf(organizer_keys::kPanelSection, organizer_keys::kInlay).rect; }
  QRect DateTray() { return ElementOf(organizer_keys::kAgendaSection, organizer_keys::kAgendaDateTray).rect; }
  QSize PictureSize(const QString& section, const QString& key) {
    // The size of the picture named in field 0 of the key. A missing name gives a null picture,
    // 0x0 in size.
    return Picture(ElementOf(section, key).fields.value(0)).size();
  }
};

// Each picture matches the area it stands for: the panel's the program area, the agenda's the
// inlay, and the tray's picture the tray.
TEST_P(DefaultThemeOrganizer, PicturesFillTheirAreas) {
  const std::optional<QString> panel = Value(organizer_keys::kPanelSection, organizer_keys::kBackground);
  const std::optional<QString> agenda = Value(organizer_keys::kAgendaSection, organizer_keys::kBackground);
  ASSERT_TRUE(panel && agenda);
  EXPECT_EQ(Picture(*panel).size(), ProgramArea().size()) << "the panel's picture stands in for the program area";
  EXPECT_EQ(Picture(*agenda).size(), Inlay().size()) << "the agenda's picture fills the sub-view area";
  EXPECT_EQ(PictureSize(organizer_keys::kAgendaSection, organizer_keys::kAgendaDateTray), DateTray().size())
      << "the date keys' tray";
}

TEST_P(DefaultThemeOrganizer, ButtonsShowTheirPicturesLightUpAndSound) {
  for (const auto& [key, button] : Read(organizer_keys::kPanelSection, kPanelButtons)) ExpectWorkingButton(key, button);
  for (const auto& [key, button] : Read(organizer_keys::kAgendaSection, kAgendaButtons + kDateKeys))
    ExpectWorkingButton(key, button);
}

// For each set, the field-5 commands of its keys must equal the set exactly. Which key carries
// which command is not checked.
TEST_P(DefaultThemeOrganizer, ButtonsCarryEveryCommandOnce) {
  const struct {
    const char* section;
    QStringList keys;
    QSet<QString> commands;
  } sets[] = {
      {organizer_keys::kPanelSection,
       kPanelButtons,
       {"PADDSHOWAGENDA", "PADDSHOWADDRESS", "PADDSHOWCALENDER", "PADDSHOWTODO", "PADDSHOWLOGBOOK", "PADDSHOWNOTES",
        "EXPLORERHIDE"}},
      {organizer_keys::kAgendaSection,
       kAgendaButtons,
       {"PADDAGENDANEW", "PADDAGENDASAVE", "PADDAGENDADEL", "PADDAGENDACANCEL", "PADDAGENDAPAST", "PADDAGENDAPRESENT",
        "PADDAGENDABEGINHOURUP", "PADDAGENDABEGINHOURDOWN", "PADDAGENDABEGINMINUP", "PADDAGENDABEGINMINDOWN",
        "PADDAGENDAENDHOURUP", "PADDAGENDAENDHOURDOWN", "PADDAGENDAENDMINUP", "PADDAGENDAENDMINDOWN"}},
      {organizer_keys::kAgendaSection,
       kDateKeys,
       {"PADDAGENDADAYUP", "PADDAGENDADAYDOWN", "PADDAGENDAMONTHUP", "PADDAGENDAMONTHDOWN", "PADDAGENDAYEARUP",
        "PADDAGENDAYEARDOWN"}},
  };
  for (const auto& set : sets) {
    QSet<QString> found;
    for (const QString& key : set.keys) found << ElementOf(set.section, key).fields.value(5);
    EXPECT_EQ(found, set.commands) << set.section << " " << set.keys.first().toStdString() << "..";
  }
}

// Each element inside its container and clear of every other one, so that nothing hides a button
// or a value.
void ExpectInsideAndApart(const QSize& container, const NamedElements& elements) {
  // Elements are placed relative to their container, so the area starts at 0,0 and only the
  // container's size matters.
  const QRect area(QPoint(), container);
  for (size_t i = 0; i < elements.size(); ++i) {
    const auto& [key, element] = elements[i];
    EXPECT_FALSE(element.rect.isEmpty()) << key;
    EXPECT_TRUE(area.contains(element.rect)) << key << " " << Describe(element.rect) << " leaves " << Describe(area);
    // Each pair of elements is compared once, j after i.
    for (size_t j = i + 1; j < elements.size(); ++j)
      EXPECT_FALSE(element.rect.intersects(elements[j].second.rect))
          << key << " " << Describe(element.rect) << " and " << elements[j].first << " "
          << Describe(elements[j].second.rect);
  }
}

TEST_P(DefaultThemeOrganizer, PanelElementsLieInsideTheProgramAreaApart) {
  const QRect program = ProgramArea();
  EXPECT_TRUE(ScreenRect().contains(program));
  // The inlay is placed in the panel too, so no panel text or button may cover the sub-view area.
  ExpectInsideAndApart(program.size(), Read(organizer_keys::kPanelSection,
                                            kPanelTexts + kPanelButtons + QStringList{organizer_keys::kInlay}));
}

TEST_P(DefaultThemeOrganizer, AgendaElementsLieInsideTheSubviewAreaApart) {
  // The date keys are left out here: the tray they lie on is checked, and the keys are checked
  // against the tray alone.
  ExpectInsideAndApart(Inlay().size(),
                       Read(organizer_keys::kAgendaSection,
                            kAgendaTexts + kAgendaButtons + QStringList{organizer_keys::kAgendaDateTray}));
}

TEST_P(DefaultThemeOrganizer, DateKeysLieOnTheirTrayApart) {
  ExpectInsideAndApart(DateTray().size(), Read(organizer_keys::kAgendaSection, kDateKeys));
}

TEST_P(DefaultThemeOrganizer, TextsAreLightOnDarkWithTheirCaptions) {
  for (const auto& [key, text] : Read(organizer_keys::kPanelSection, kPanelTexts)) ExpectLightTextOnDark(key, text);
  for (const auto& [key, text] : Read(organizer_keys::kAgendaSection, kAgendaTexts)) ExpectLightTextOnDark(key, text);

  // Field 4 of each of these texts holds its caption. Each entry pairs a key with the caption it
  // must show.
  std::vector<std::tuple<QString, QString, QString>> captions{
      {organizer_keys::kPanelSection, organizer_keys::kPanelTitle, "ORGANIZER"},
      {organizer_keys::kAgendaSection, organizer_keys::kSubviewTitle, "AGENDA"},
      {organizer_keys::kAgendaSection, QLatin1String(organizer_keys::kAgendaKind) + u'0', "DATED"},
      {organizer_keys::kAgendaSection, QLatin1String(organizer_keys::kAgendaKind) + u'1', "WEEKLY"}};
  const QStringList weekdays{"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
  // priority1 to priority7 show 1 to 7. The weekday keys count from 0, so weekday0 shows MO.
  for (int i = 0; i < 7; ++i) {
    captions.emplace_back(organizer_keys::kAgendaSection,
                          QLatin1String(organizer_keys::kAgendaPriority) + QString::number(i + 1),
                          QString::number(i + 1));
    captions.emplace_back(organizer_keys::kAgendaSection,
                          QLatin1String(organizer_keys::kAgendaWeekday) + QString::number(i), weekdays[i]);
  }
  for (const auto& [section, key, caption] : captions)
    EXPECT_EQ(ElementOf(section, key).fields.value(4), caption) << section.toStdString() << "/" << key.toStdString();
}

// Room for what each text shows at its own font: a value label its widest value, an option or a
// check box its caption beside an indicator as tall as the box, a list or entry field its lines.
TEST_P(DefaultThemeOrganizer, TextsFitTheirBoxes) {
  const struct {
    const char* section;
    const char* key;
    const char* widest;
    int lines;
    bool indicator;
  } fits[] = {
      {organizer_keys::kPanelSection, "label1", "ORGANIZER", 1, false},
      {organizer_keys::kPanelSection, "bigview", "    00:00-00:00 7   Text", 20, false},
      {organizer_keys::kAgendaSection, "title", "AGENDA", 1, false},
      {organizer_keys::kAgendaSection, "label1", "00", 1, false},
      {organizer_keys::kAgendaSection, "label2", "00", 1, false},
      {organizer_keys::kAgendaSection, "label3", "00", 1, false},
      {organizer_keys::kAgendaSection, "label4", "00", 1, false},
      {organizer_keys::kAgendaSection, "label5", "30", 1, false},
      {organizer_keys::kAgendaSection, "label6", "SEPTEMBER", 1, false},
      {organizer_keys::kAgendaSection, "label7", "2025", 1, false},
      {organizer_keys::kAgendaSection, "mode0", "DATED", 1, true},
      {organizer_keys::kAgendaSection, "mode1", "WEEKLY", 1, true},
      {organizer_keys::kAgendaSection, "priority7", "7", 1, true},
      {organizer_keys::kAgendaSection, "day2", "WE", 1, true},
      {organizer_keys::kAgendaSection, "overview", "00:00-00:00 7   Text", 6, false},
      {organizer_keys::kAgendaSection, "input1", "Text", 1, false},
      {organizer_keys::kAgendaSection, "input2", "Text", 3, false},
      {organizer_keys::kAddressSection, "title", "ADDRESSES", 1, false},
      {organizer_keys::kCalendarSection, "title", "CALENDAR SEPTEMBER", 1, false},
      {organizer_keys::kTodoSection, "title", "TO-DO", 1, false},
      {organizer_keys::kLogSection, "title", "LOG BOOK", 1, false},
      {organizer_keys::kNotesSection, "title", "NOTES", 1, false},
      {organizer_keys::kAddressSection, "input1", "Text", 1, false},
      {organizer_keys::kAddressSection, "input17", "Text", 3, false},
      {organizer_keys::kCalendarSection, "input31", "Text", 1, false},
      {organizer_keys::kTodoSection, "input1", "Text", 3, false},
      {organizer_keys::kLogSection, "label1", "200105.03 14:05:09", 1, false},
      {organizer_keys::kLogSection, "overview", "200105.03 14:05:09", 6, false},
      {organizer_keys::kNotesSection, "input1", "Text", 1, false},
      {organizer_keys::kNotesSection, "input2", "Text", 3, false},
  };
  for (const auto& fit : fits) {
    const Element text = ElementOf(fit.section, fit.key);
    QFont font(text.fields.value(0));
    font.setPointSizeF(text.fields.value(1).toDouble());
    // The metrics are those of whatever font this machine matches to the family, so the result
    // depends on the installed fonts.
    const QFontMetrics metrics(font);
    // An indicator is a square as tall as the box, so its height comes off the width: a 120x20
    // check box leaves 100 pixels for its caption.
    const int room = text.rect.width() - (fit.indicator ? text.rect.height() : 0);
    EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(fit.widest)), room)
        << fit.section << "/" << fit.key << ": " << fit.widest << " does not fit";
    // The box must hold the stated lines at the font's line height: 6 lines of a 15-pixel font
    // need 90.
    EXPECT_GE(text.rect.height(), fit.lines * metrics.height())
        << fit.section << "/" << fit.key << ": " << fit.lines << " lines do not fit";
  }
}

// The address, calendar, to-do, log-book and notes views, each on the sub-view area like the
// agenda.
const struct {
  const char* section;
  const char* title;
  // Text keys, checked for place and colours. The title among them must show the view's title in
  // field 4.
  QStringList texts;
  QStringList buttons;
  // The exact set of words the view's buttons must carry.
  QSet<QString> commands;
} kRecordViews[] = {
    {organizer_keys::kAddressSection,
     "ADDRESSES",
     QStringList{organizer_keys::kSubviewTitle, organizer_keys::kSubviewList} + Numbered(organizer_keys::kInput, 1, 17),
     Numbered(organizer_keys::kButton, 1, 4),
     {"PADDADDRESSNEW", "PADDADDRESSSAVE", "PADDADDRESSDEL", "PADDADDRESSCANCEL"}},
    {organizer_keys::kCalendarSection,
     "CALENDAR",
     QStringList{organizer_keys::kSubviewTitle} + Numbered(organizer_keys::kInput, 1, 31),
     Numbered(organizer_keys::kButton, 1, 12),
     {"PADDCALJAN", "PADDCALFEB", "PADDCALMAR", "PADDCALAPR", "PADDCALMAY", "PADDCALJUN", "PADDCALJUL", "PADDCALAUG",
      "PADDCALSEP", "PADDCALOCT", "PADDCALNOV", "PADDCALDEC"}},
    {organizer_keys::kTodoSection,
     "TO-DO",
     QStringList{organizer_keys::kSubviewTitle, organizer_keys::kSubviewList} + Numbered(organizer_keys::kInput, 1, 1),
     Numbered(organizer_keys::kButton, 1, 5),
     {"PADDTODODONE", "PADDTODONEW", "PADDTODOSAVE", "PADDTODODEL", "PADDTODOCANCEL"}},
    {organizer_keys::kLogSection,
     "LOG BOOK",
     QStringList{organizer_keys::kSubviewTitle, organizer_keys::kSubviewList, organizer_keys::kLogStamp} +
         Numbered(organizer_keys::kInput, 1, 1),
     Numbered(organizer_keys::kButton, 1, 4),
     {"PADDLOGNEW", "PADDLOGSAVE", "PADDLOGDEL", "PADDLOGCANCEL"}},
    {organizer_keys::kNotesSection,
     "NOTES",
     QStringList{organizer_keys::kSubviewTitle, organizer_keys::kSubviewList} + Numbered(organizer_keys::kInput, 1, 2),
     Numbered(organizer_keys::kButton, 1, 4),
     {"PADDNOTNEW", "PADDNOTSAVE", "PADDNOTDEL", "PADDNOTCANCEL"}},
};

TEST_P(DefaultThemeOrganizer, RecordViewsFillTheSubviewAreaWithTheirElements) {
  for (const auto& view : kRecordViews) {
    SCOPED_TRACE(view.section);
    // Each view's background picture must fill the inlay, just as the agenda's does.
    EXPECT_EQ(Picture(Value(view.section, organizer_keys::kBackground).value_or("")).size(), Inlay().size());
    // Texts and buttons must lie inside the inlay and clear of one another.
    ExpectInsideAndApart(Inlay().size(), Read(view.section, view.texts + view.buttons));
    for (const auto& [key, button] : Read(view.section, view.buttons)) ExpectWorkingButton(key, button);
    for (const auto& [key, text] : Read(view.section, view.texts)) ExpectLightTextOnDark(key, text);
    QSet<QString> found;
    for (const QString& key : view.buttons) found << ElementOf(view.section, key).fields.value(5);
    EXPECT_EQ(found, view.commands);
    // Field 4 of the view's title key is its caption.
    EXPECT_EQ(ElementOf(view.section, organizer_keys::kSubviewTitle).fields.value(4), view.title);
  }
  // The done key is the view's first button, which the view shows only for open items.
  EXPECT_EQ(ElementOf(organizer_keys::kTodoSection, QLatin1String(organizer_keys::kButton) + u'1').fields.value(5),
            "PADDTODODONE");
}

// A month shows only its own days: the calendar's background leaves every day's cell empty, and
// the cell drawn with its box holds the number and the outline.
TEST_P(DefaultThemeOrganizer, CalendarDaysAreDrawnWithTheirBoxes) {
  const QImage background = Picture(Value(organizer_keys::kCalendarSection, organizer_keys::kBackground).value_or(""));
  ASSERT_FALSE(background.isNull());
  const Element cell = ElementOf(organizer_keys::kCalendarSection, organizer_keys::kCalendarDayCell);
  // The cell's place is relative to each day's box, so a negative left puts the number to the left
  // of the box.
  EXPECT_TRUE(cell.rect.left() < 0) << "the number stands before its box";
  ASSERT_GE(cell.fields.size(), 5);
  EXPECT_TRUE(IsColourText(cell.fields[4])) << "the outline";
  for (int day = 1; day <= 31; ++day) {
    const QRect box = ElementOf(organizer_keys::kCalendarSection, QStringLiteral("input%1").arg(day)).rect;
    // The cell is moved onto the day's box and clipped to the background, so every pixel read
    // stays inside the picture.
    const QRect place = cell.rect.translated(box.topLeft()) & background.rect();
    int drawn = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x) drawn += qGray(background.pixel(x, y)) > 40;
    EXPECT_EQ(drawn, 0) << "day " << day;
  }
}

// A key is an opaque picture: laid over the frame's outline or a band's plate it would cut them.
// Under every key of a sub-view, its background shows no lit accent.
TEST_P(DefaultThemeOrganizer, SubviewKeysLeaveTheFrameAndBandsWhole) {
  const auto lit = [](QRgb pixel) {
    // A lit accent pixel: red at least 48, more than twice the blue, and green above blue.
    // (200,120,40) counts, and (200,200,200) does not.
    return qRed(pixel) >= 48 && qRed(pixel) > 2 * qBlue(pixel) && qGreen(pixel) > qBlue(pixel);
  };
  QStringList sections{organizer_keys::kAgendaSection};
  for (const auto& view : kRecordViews) sections << view.section;
  for (const QString& section : sections) {
    const QImage background = Picture(Value(section, organizer_keys::kBackground).value_or(""));
    ASSERT_FALSE(background.isNull()) << section.toStdString();
    // Keys are read button1, button2 and so on until the first missing one, so a gap in the
    // numbering ends the scan there.
    for (int n = 1; const std::optional<QString> line = Value(section, QStringLiteral("button%1").arg(n)); ++n) {
      // The key's outermost ring of pixels is not checked, so a line that only touches its edge
      // passes. A line that does not parse gives an empty rectangle and no pixels to read.
      const QRect key = ParseElementLine(*line).value_or(Element{}).rect.adjusted(1, 1, -1, -1);
      int covered = 0;
      for (int y = key.top(); y <= key.bottom(); ++y)
        for (int x = key.left(); x <= key.right(); ++x) covered += lit(background.pixel(x, y));
      EXPECT_EQ(covered, 0) << section.toStdString() << "/button" << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeOrganizer, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// The security panel lies on the program area like the organizer, whose readers it shares. Each
// kind of entry shows its own special keys, which may share places with the other kind's.
const QStringList kSecurityTexts = QStringList{security_keys::kOverview} + Numbered(security_keys::kLabel, 1, 6);
// Panel keys button1 to button6, shared by both kinds of entry.
const QStringList kSecurityButtons = Numbered(general_keys::kButton, 1, 6);
const QStringList kSecurityMovies = Numbered(security_keys::kMovie, 1, security_keys::kMovieCount);
// The special keys shown for a button entry, then those for a general entry. Keys of the two sets
// may share places, so each set is checked apart, together with the common elements.
const QStringList kButtonEntryKeys{"special1", "special2", "special5", "special6"};
const QStringList kGeneralEntryKeys{"special3", "special4", "special7", "special8", "special9"};

// Uses the organizer fixture's readers and program area under an instantiation of its own.
class DefaultThemeSecurity : public DefaultThemeOrganizer {};

TEST_P(DefaultThemeSecurity, PictureAndLoopingMoviesFitTheirPlaces) {
  EXPECT_EQ(Picture(Value(security_keys::kSection, general_keys::kBackground).value_or("")).size(),
            ProgramArea().size());
  // Each security movie must be a looping GIF of more than one frame and of its element's size.
  for (const auto& [key, movie] : Read(security_keys::kSection, kSecurityMovies)) {
    QImageReader reader(kThemeFolder + movie.fields.value(0) + ".gif", "gif");
    ASSERT_TRUE(reader.canRead()) << key << ": " << reader.errorString().toStdString();
    EXPECT_GT(reader.imageCount(), 1) << key;
    EXPECT_EQ(reader.loopCount(), -1) << key;
    EXPECT_EQ(reader.size(), movie.rect.size()) << key;
  }
}

// With either kind of entry loaded, the panel buttons and that kind's keys reach every word the
// editor needs for it.
TEST_P(DefaultThemeSecurity, EachKindOfEntryReachesItsWords) {
  // Every panel button and every special key of both kinds must be a working button.
  for (const auto& [key, button] :
       Read(security_keys::kSection, kSecurityButtons + kButtonEntryKeys + kGeneralEntryKeys))
    ExpectWorkingButton(key, button);
  const QStringList common{"SECURITYPASSWORD", "EXPLORERHIDE", "SECURITYLOADA",  "SECURITYLOADB",   "SECURITYCLEARA",
                           "SECURITYCLEARB",   "SECURITYSAVE", "SECURITYCANCEL", "SECURITYCHANGEA", "SECURITYCHANGEB"};
  const struct {
    const char* kind;
    QStringList keys;
    QStringList words;
  } kinds[] = {{"button entry", kButtonEntryKeys, common},
               {"general entry", kGeneralEntryKeys, common + QStringList{"SECURITYCHANGEC"}}};
  // For each kind, the commands of the panel buttons plus that kind's keys must be exactly its
  // words. The general entry adds SECURITYCHANGEC.
  for (const auto& kind : kinds) {
    QSet<QString> reached;
    for (const auto& [key, button] : Read(security_keys::kSection, kSecurityButtons + kind.keys))
      reached << button.fields.value(5);
    EXPECT_EQ(reached, QSet<QString>(kind.words.begin(), kind.words.end())) << kind.kind;
  }
}

TEST_P(DefaultThemeSecurity, ElementsLieInsideTheProgramAreaApart) {
  // Each kind's keys are checked with the shared elements but never against the other kind's,
  // since the two may overlap.
  for (const QStringList& keys : {kButtonEntryKeys, kGeneralEntryKeys})
    ExpectInsideAndApart(ProgramArea().size(),
                         Read(security_keys::kSection, kSecurityTexts + kSecurityButtons + kSecurityMovies + keys));
}

// The overview: text on its background, the selected entry's text on the selection, and the
// entries' first lines on the background, each plainly readable.
TEST_P(DefaultThemeSecurity, TextsAreReadable) {
  for (const auto& [key, text] : Read(security_keys::kSection, Numbered(security_keys::kLabel, 1, 6)))
    ExpectLightTextOnDark(key, text);
  const QStringList overview = ElementOf(security_keys::kSection, security_keys::kOverview).fields;
  // The overview must have exactly seven fields, because gray reads fields up to the seventh.
  ASSERT_EQ(overview.size(), 7);
  // gray takes a 1-based field number, as in the Field4/Field5 comment above: gray(5) reads
  // overview[4], the background.
  const auto gray = [&](int field) { return qGray(ParseColour(overview[field - 1]).rgb()); };
  EXPECT_GT(gray(3), gray(5) + 128) << "text on the background";
  // The selected text may be lighter or darker than the selection, so only the size of the
  // difference counts.
  EXPECT_GT(std::abs(gray(6) - gray(4)), 128) << "selected text on the selection";
  // The entries' first lines need a distance of only 100 from the background, against 128 for the
  // main text.
  EXPECT_GT(gray(7), gray(5) + 100) << "first lines on the background";
}

TEST_P(DefaultThemeSecurity, TextsFitTheirBoxes) {
  // The widest line the report shows, and the width that both the overview and label1 must hold.
  const QString reportLine = "    SoundPlayMode..: 1 (0=wait until ready / 1=direct )";
  const struct {
    const char* key;
    QString widest;
    int lines;
  } fits[] = {{"overview", reportLine, 13},
              {"label1", reportLine, 8},
              {"label2", "startup.wav", 1},
              {"label4", "YES", 1},
              {"label6", "YES", 1}};
  for (const auto& fit : fits) {
    const Element text = ElementOf(security_keys::kSection, fit.key);
    QFont font(text.fields.value(0));
    font.setPointSizeF(text.fields.value(1).toDouble());
    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.horizontalAdvance(fit.widest), text.rect.width()) << fit.key;
    EXPECT_GE(text.rect.height(), fit.lines * metrics.height()) << fit.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeSecurity, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// The database panel lies on the program area: its buttons, texts, pictures and meter inside it
// and apart, its list and search field carrying their words.
class DefaultThemeDatabase : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }
  // Names each element "DATABASE/key" for failure messages.
  NamedElements Read(const QStringList& keys) {
    NamedElements elements;
    for (const QString& key : keys)
      elements.emplace_back("DATABASE/" + key.toStdString(), ElementOf(database_keys::kSection, key));
    return elements;
  }
};

// Keys button1 up to the panel's button count, as database_keys fixes it.
const QStringList kDatabaseButtons = Numbered(database_keys::kButton, 1, database_keys::kButtonCount);
const QStringList kDatabaseTexts{database_keys::kText, database_keys::kList, database_keys::kInput};

TEST_P(DefaultThemeDatabase, ButtonsCarryEveryWordOnceLabelledByCategory) {
  QSet<QString> words;
  for (const auto& [key, button] : Read(kDatabaseButtons)) {
    ExpectWorkingButton(key, button);
    words << button.fields.value(5);
  }
  EXPECT_EQ(words, (QSet<QString>{"DATABASECATEGORY1", "DATABASECATEGORY2", "DATABASECATEGORY3", "DATABASECATEGORY4",
                                  "DATABASECATEGORY5", "DATABASECATEGORY6", "DATABASECATEGORY7", "DATABASECATEGORY8",
                                  "DATABASESEARCH", "DATABASECLEAR", "DATABASEHIDE"}));
  // Buttons 1 to 8 are the categories, in this order: each one's normal picture name must end with
  // its category name.
  const char* const names[] = {"federation", "galaxy",     "missions", "personal",
                               "ships",      "technology", "uniforms", "xenology"};
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(
        ElementOf(database_keys::kSection, QStringLiteral("button%1").arg(i + 1)).fields.value(0).endsWith(names[i]))
        << names[i];
}

TEST_P(DefaultThemeDatabase, ElementsLieInsideTheProgramAreaApart) {
  const QRect program = ElementOf(general_keys::kSection, general_keys::kProgram).rect;
  EXPECT_EQ(Picture(Value(database_keys::kSection, database_keys::kBackground).value_or("")).size(), program.size());
  ExpectInsideAndApart(program.size(), Read(kDatabaseButtons + kDatabaseTexts +
                                            QStringList{database_keys::kStartPicture, database_keys::kDecorMovie,
                                                        database_keys::kMeter}));
  // The entry movie shares a place with the start picture, so it is left out of the overlap check
  // above, where the two would collide.
  EXPECT_EQ(ElementOf(database_keys::kSection, database_keys::kEntryMovie).rect,
            ElementOf(database_keys::kSection, database_keys::kStartPicture).rect)
      << "an entry's animation and its still picture share one place";
}

TEST_P(DefaultThemeDatabase, TextsListAndSearchField) {
  for (const auto& [key, text] : Read(kDatabaseTexts)) ExpectLightTextOnDark(key, text);
  // The list's field 4 and the search field's field 6 are the words they run.
  EXPECT_EQ(ElementOf(database_keys::kSection, database_keys::kList).fields.value(4), "DATABASELOADITEM");
  EXPECT_EQ(ElementOf(database_keys::kSection, database_keys::kInput).fields.value(6), "DATABASESEARCH");
  // The meter's field 0 is its colour, nine characters long like every colour here.
  EXPECT_EQ(ElementOf(database_keys::kSection, database_keys::kMeter).fields.value(0).size(), 9)
      << "the meter's colour";
}

TEST_P(DefaultThemeDatabase, PicturesMovieAndSoundsLoad) {
  const Element start = ElementOf(database_keys::kSection, database_keys::kStartPicture);
  EXPECT_EQ(Picture(start.fields.value(0)).size(), start.rect.size());
  const Element spindle = ElementOf(database_keys::kSection, database_keys::kDecorMovie);
  QImageReader reader(kThemeFolder + spindle.fields.value(0) + ".gif", "gif");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  EXPECT_GT(reader.imageCount(), 1);
  EXPECT_EQ(reader.loopCount(), -1);
  EXPECT_EQ(reader.size(), spindle.rect.size());
  const QString found = Value(database_keys::kSection, database_keys::kSoundFound).value_or("");
  const QString none = Value(database_keys::kSection, database_keys::kSoundNone).value_or("");
  ExpectPlayableSound(found);
  ExpectPlayableSound(none);
  // The found and none sounds must be different files.
  EXPECT_NE(found, none);
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeDatabase, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// The explorer panel lies on the program area: a key for every drive letter in one row, the path,
// both lists and the panel's keys inside it and apart, the lists readable.
class DefaultThemeExplorer : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }
  // Names each element "EXPLORER/key" for failure messages.
  NamedElements Read(const QStringList& keys) {
    NamedElements elements;
    for (const QString& key : keys)
      elements.emplace_back("EXPLORER/" + key.toStdString(), ElementOf(explorer_keys::kSection, key));
    return elements;
  }
  static QStringList DriveKeys() {
    QStringList keys;
    // drive01 up to the drive count, padded to two digits: the third key is drive03.
    for (int n = 1; n <= explorer_keys::kDriveCount; ++n) keys << QStringLiteral("drive%1").arg(n, 2, 10, QChar('0'));
    return keys;
  }
};

const QStringList kExplorerButtons = Numbered(explorer_keys::kButton, 1, 8);
const QStringList kExplorerPlaces{explorer_keys::kPathLabel, explorer_keys::kFileList, explorer_keys::kCargoList};

TEST_P(DefaultThemeExplorer, ButtonsCarryEveryWordOnceAndEveryDriveHasItsKey) {
  QSet<QString> words;
  for (const auto& [key, button] : Read(kExplorerButtons)) {
    ExpectWorkingButton(key, button);
    words << button.fields.value(5);
  }
  EXPECT_EQ(words, (QSet<QString>{"EXPLORERQUICK", "EXPLORERPROGRAMS", "EXPLORERDESKTOP", "EXPLORERFAVORITES",
                                  "EXPLORERHISTORY", "EXPLORERHIDE", "EXPLORERCLEAR", "EXPLOREREMPTY"}));
  for (const auto& [key, drive] : Read(DriveKeys())) {
    ExpectWorkingButton(key, drive);
    // The last two characters of the key name its command: drive03 runs EXPLORERDRIVE03.
    EXPECT_EQ(drive.fields.value(5), "EXPLORERDRIVE" + QString::fromStdString(key).right(2)) << key;
  }
}

TEST_P(DefaultThemeExplorer, AllDrivesInARowAndEverythingInsideTheProgramAreaApart) {
  const QRect program = ElementOf(general_keys::kSection, general_keys::kProgram).rect;
  EXPECT_EQ(Picture(Value(explorer_keys::kSection, explorer_keys::kBackground).value_or("")).size(), program.size());
  EXPECT_EQ(Value(explorer_keys::kSection, explorer_keys::kDriveDirection), "RIGHT");
  // The panel chains the keys from driveX, driveY, each beside the one before.
  NamedElements elements = Read(kExplorerButtons + kExplorerPlaces);
  // The drive keys' own x and y are overwritten. Starting at driveX, driveY, each key begins where
  // the one before ended: 40-pixel keys from x 10 start at 10, 50 and 90.
  QPoint at(Value(explorer_keys::kSection, explorer_keys::kDriveX).value_or("").toInt(),
            Value(explorer_keys::kSection, explorer_keys::kDriveY).value_or("").toInt());
  // Taken by value, so moving the rectangle changes only this copy.
  for (auto [key, drive] : Read(DriveKeys())) {
    drive.rect.moveTopLeft(at);
    at.rx() += drive.rect.width();
    elements.emplace_back(key, drive);
  }
  ExpectInsideAndApart(program.size(), elements);
}

TEST_P(DefaultThemeExplorer, PathAndListsAreReadableAndTheRunSoundPlays) {
  constexpr double kReadableContrast = 4.5;
  ExpectLightTextOnDark(explorer_keys::kPathLabel, ElementOf(explorer_keys::kSection, explorer_keys::kPathLabel));
  for (const char* key : {explorer_keys::kFileList, explorer_keys::kCargoList}) {
    const QStringList colours = ElementOf(explorer_keys::kSection, key).fields;  // background, text
    ASSERT_EQ(colours.size(), 2) << key;
    // Field 1, the text, against field 0, the background.
    EXPECT_GE(ContrastRatio(ParseColour(colours[1]), ParseColour(colours[0])), kReadableContrast) << key;
    // QColor::lightness runs from 0 to 255, and under 64 counts as dark.
    EXPECT_LT(ParseColour(colours[0]).lightness(), 64) << key << ": lists lie on dark glass";
  }
  ExpectPlayableSound(Value(explorer_keys::kSection, explorer_keys::kRunSound).value_or(""));
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeExplorer, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// The engineering panel lies on the program area: a key for every settings word that opens a tool
// here and the close key, the report in a monospace font, and meters whose movies have a frame
// per level step of their own size, brighter as the level rises.
class DefaultThemeEngineering : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }
  // Names each element "ENGINEERING/key" for failure messages.
  NamedElements Read(const QStringList& keys) {
    NamedElements elements;
    for (const QString& key : keys)
      elements.emplace_back("ENGINEERING/" + key.toStdString(), ElementOf(engineering_keys::kSection, key));
    return elements;
  }
};

// The browser panel lies on the program area: its keys, the address field, the status line, the
// busy movie and the page inside it and apart; a side box beside the narrowed page, its list on
// its back; every text readable.
class DefaultThemeBrowser : public LayoutFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen CurrentScreen() const override { return GetParam(); }
  // Every browser key lies in the BROWSER section.
  Element Of(const QString& key) { return ElementOf(browser_keys::kSection, key); }
  NamedElements Read(const QStringList& keys) {
    NamedElements elements;
    for (const QString& key : keys) elements.emplace_back("BROWSER/" + key.toStdString(), Of(key));
    return elements;
  }
};

const QStringList kEngineeringButtons = Numbered(engineering_keys::kButton, 1, engineering_keys::kButtonCount);
// Meters 1 up to the mute count are level meters, each paired with a mute key. The rest, up to the
// meter count, are tone meters.
const QStringList kLevelMeters = Numbered(engineering_keys::kMeter, 1, engineering_keys::kMuteCount);
const QStringList kToneMeters =
    Numbered(engineering_keys::kMeter, engineering_keys::kMuteCount + 1, engineering_keys::kMeterCount);
const QStringList kMuteButtons = Numbered(engineering_keys::kMute, 1, engineering_keys::kMuteCount);

TEST_P(DefaultThemeEngineering, ButtonsCarryEverySettingsWordWithAToolAndTheClose) {
  QSet<QString> words;
  for (const auto& [key, button] : Read(kEngineeringButtons)) {
    ExpectWorkingButton(key, button);
    words << button.fields.value(5);
  }
  QSet<QString> expected{"EXPLORERHIDE"};
  // The expected words come from the command table: every plain engineering word except CPLODBC,
  // plus EXPLORERHIDE to close. A word added to the table therefore needs a key in the theme.
  for (const Command& command : ShellCommandTable().Commands())
    if (command.owner == Owner::Engineering && command.role == WordRole::Plain && command.word != "CPLODBC")
      expected << command.word;
  EXPECT_EQ(words, expected);
}

TEST_P(DefaultThemeEngineering, ElementsLieInsideTheProgramAreaApart) {
  const QRect program = ElementOf(general_keys::kSection, general_keys::kProgram).rect;
  EXPECT_EQ(Picture(Value(engineering_keys::kSection, engineering_keys::kBackground).value_or("")).size(),
            program.size());
  ExpectInsideAndApart(
      program.size(), Read(kEngineeringButtons + kLevelMeters + kToneMeters + kMuteButtons +
                           QStringList{engineering_keys::kText, engineering_keys::kMovie1, engineering_keys::kMovie2}));
}

TEST_P(DefaultThemeEngineering, ReportIsMonospaceLightOnDark) {
  const Element text = ElementOf(engineering_keys::kSection, engineering_keys::kText);
  ASSERT_GE(text.fields.size(), 4);
  QFont font(text.fields[0]);
  // QFontInfo reports the font actually matched on this machine. If the family is not installed,
  // the check runs on its substitute.
  EXPECT_TRUE(QFontInfo(font).fixedPitch()) << text.fields[0].toStdString() << ": the columns need a monospace font";
  EXPECT_GT(qGray(ParseColour(text.fields[2]).rgb()), qGray(ParseColour(text.fields[3]).rgb()) + 128);
}

TEST_P(DefaultThemeEngineering, MetersRiseFrameByFrameAndMutesShowTwoStates) {
  const struct {
    QStringList keys;
    int frames;
  } kinds[] = {{kLevelMeters, engineering_keys::kLevelFrames},
               {kToneMeters, engineering_keys::kToneFrames},
               {kMuteButtons, engineering_keys::kMuteFrames}};
  for (const auto& kind : kinds) {
    for (const auto& [key, element] : Read(kind.keys)) {
      EXPECT_TRUE(IsColourText(element.fields.value(1))) << key << ": the movie's background";
      std::optional<AviMovie> movie = AviMovie::Read(kThemeFolder + element.fields.value(0) + ".avi");
      ASSERT_TRUE(movie) << key << ": " << element.fields.value(0).toStdString() << ".avi does not load";
      EXPECT_EQ(movie->FrameSize(), element.rect.size()) << key;
      // ASSERT, because the frame loop below reads every frame up to the expected count.
      ASSERT_EQ(movie->FrameCount(), kind.frames) << key;
      // Mute movies have two frames, which must differ. A meter must grow brighter frame by frame,
      // as in mean lumas of 10, 25 and 40.
      if (kind.frames == engineering_keys::kMuteFrames) {
        EXPECT_NE(movie->Frame(0), movie->Frame(1)) << key;
        continue;
      }
      for (int frame = 1; frame < kind.frames; ++frame)
        EXPECT_GT(MeanLuma(movie->Frame(frame)), MeanLuma(movie->Frame(frame - 1))) << key << " frame " << frame;
    }
  }
}

// Each level meter's caption lies between the meter and its mute key; no row of it may carry a
// line of the accent, as the meters' corner brackets would.
TEST_P(DefaultThemeEngineering, MeterCaptionsStandClearOfTheBrackets) {
  const QImage background = Picture(Value(engineering_keys::kSection, engineering_keys::kBackground).value_or(""));
  ASSERT_FALSE(background.isNull());
  // Caption pixels are near white, with every channel above 150. Accent pixels have red above 100
  // and green under three fifths of the red.
  const auto caption = [](QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) > 150; };
  const auto accent = [](QRgb p) { return qRed(p) > 100 && qGreen(p) * 5 < qRed(p) * 3; };
  // Meters 1 to 6, read under the audiolevel and audiomute names.
  for (int m = 1; m <= 6; ++m) {
    const QRect meter = ElementOf(engineering_keys::kSection, QStringLiteral("audiolevel%1").arg(m)).rect;
    const QRect mute = ElementOf(engineering_keys::kSection, QStringLiteral("audiomute%1").arg(m)).rect;
    int struck = 0, captionRows = 0;
    // Rows strictly between the meter's bottom and the mute key's top, scanned across the mute
    // key's width.
    for (int y = meter.bottom() + 1; y < mute.top(); ++y) {
      bool hasCaption = false, hasAccent = false;
      for (int x = mute.left(); x <= mute.right(); ++x) {
        hasCaption |= caption(background.pixel(x, y));
        hasAccent |= accent(background.pixel(x, y));
      }
      captionRows += hasCaption;
      struck += hasCaption && hasAccent;
    }
    // More than four rows with caption pixels show the caption is there. A row holding both
    // caption and accent counts as struck.
    EXPECT_GT(captionRows, 4) << "meter " << m << " has its caption";
    EXPECT_EQ(struck, 0) << "meter " << m;
  }
}

TEST_P(DefaultThemeEngineering, DisplaysAreLoopingAnimationsOfTheirPlaces) {
  // Both displays must be looping GIFs of more than one frame and of their element's size.
  for (const auto& [key, display] : Read({engineering_keys::kMovie1, engineering_keys::kMovie2})) {
    QImageReader reader(kThemeFolder + display.fields.value(0) + ".gif", "gif");
    ASSERT_TRUE(reader.canRead()) << key << ": " << reader.errorString().toStdString();
    EXPECT_GT(reader.imageCount(), 1) << key;
    EXPECT_EQ(reader.loopCount(), -1) << key;
    EXPECT_EQ(reader.size(), display.rect.size()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeEngineering, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// Keys button1 to button14, one for each word below.
const QStringList kBrowserButtons = Numbered(browser_keys::kButton, 1, 14);

TEST_P(DefaultThemeBrowser, ButtonsCarryEveryWordOnce) {
  QSet<QString> words;
  for (const auto& [key, button] : Read(kBrowserButtons)) {
    ExpectWorkingButton(key, button);
    words << button.fields.value(5);
  }
  EXPECT_EQ(words, (QSet<QString>{"BROWSERPREV", "BROWSERNEXT", "BROWSERRELOAD", "BROWSERSTOP", "BROWSERPRINT",
                                  "BROWSERHOME", "BROWSERSEARCH", "BROWSERLINKS", "BROWSERADD", "BROWSERHISTORY",
                                  "BROWSERSUPPORT", "BROWSERSCREEN", "BROWSERNAVIGATE", "BROWSEREXIT"}));
  // The address field's field 6 runs the navigate word, the same one a button carries.
  EXPECT_EQ(Of(browser_keys::kAddress).fields.value(6), "BROWSERNAVIGATE");
}

TEST_P(DefaultThemeBrowser, ElementsLieInsideTheProgramAreaApart) {
  const QRect program = ElementOf(general_keys::kSection, general_keys::kProgram).rect;
  EXPECT_EQ(Picture(Value(browser_keys::kSection, browser_keys::kBackground).value_or("")).size(), program.size());
  const QStringList common =
      kBrowserButtons + QStringList{browser_keys::kAddress, browser_keys::kStatus, browser_keys::kBusyMovie};
  // The full-width page is checked with the common elements.
  ExpectInsideAndApart(program.size(), Read(common + QStringList{browser_keys::kView}));
  // Each side box's back is checked with the narrowed page in a pass of its own, never against the
  // other back.
  for (const char* back : {browser_keys::kHistoryBack, browser_keys::kLinksBack})
    ExpectInsideAndApart(program.size(), Read(common + QStringList{browser_keys::kSmallView, back}));
  const QRect wide = Of(browser_keys::kView).rect;
  const QRect narrow = Of(browser_keys::kSmallView).rect;
  // The narrowed page starts where the full one does and is narrower, which leaves room on its
  // right.
  EXPECT_EQ(narrow.topLeft(), wide.topLeft());
  EXPECT_LT(narrow.width(), wide.width());
  for (const auto& [back, box] : {std::pair{browser_keys::kHistoryBack, browser_keys::kHistoryBox},
                                  std::pair{browser_keys::kLinksBack, browser_keys::kLinksBox}}) {
    const Element picture = Of(back);
    EXPECT_TRUE(picture.rect.contains(Of(box).rect)) << box << " lies on " << back;
    EXPECT_EQ(Picture(picture.fields.value(0)).size(), picture.rect.size()) << back;
  }
}

TEST_P(DefaultThemeBrowser, TextsAndSideListsAreReadable) {
  constexpr double kReadableContrast = 4.5;
  for (const char* key : {browser_keys::kAddress, browser_keys::kStatus}) ExpectLightTextOnDark(key, Of(key));
  for (const char* key : {browser_keys::kHistoryBox, browser_keys::kLinksBox}) {
    // Font, size, the selected line's back and text, then the lines' text and back.
    const QStringList fields = Of(key).fields;
    ASSERT_EQ(fields.size(), 6) << key;
    // Fields 4 and 5 are the lines' text and back, and fields 3 and 2 the selected line's text and
    // back.
    EXPECT_GE(ContrastRatio(ParseColour(fields[4]), ParseColour(fields[5])), kReadableContrast) << key;
    EXPECT_GE(ContrastRatio(ParseColour(fields[3]), ParseColour(fields[2])), kReadableContrast) << key << " selected";
    EXPECT_LT(ParseColour(fields[5]).lightness(), 64) << key << ": lists lie on dark glass";
  }
}

TEST_P(DefaultThemeBrowser, BusyMovieLoopsInItsPlaceAndTheNavigateSoundPlays) {
  const Element busy = Of(browser_keys::kBusyMovie);
  QImageReader reader(kThemeFolder + busy.fields.value(0) + ".gif", "gif");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  EXPECT_GT(reader.imageCount(), 1);
  EXPECT_EQ(reader.loopCount(), -1);
  EXPECT_EQ(reader.size(), busy.rect.size());
  ExpectPlayableSound(Value(browser_keys::kSection, browser_keys::kNavigateSound).value_or(""));
}

INSTANTIATE_TEST_SUITE_P(Screens, DefaultThemeBrowser, ::testing::ValuesIn(kAllScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

// The sample database as the panel reads it: every category has two or three UTF-8 entries, each
// with a picture of its own colour and a sound, except one without a sound and one without a
// picture.
TEST(DefaultThemeSampleDatabase, EveryCategoryHasEntriesWithPicturesAndSounds) {
  // The sample database lies in the theme tree's root, which is passed as the program folder.
  const QString programDir = QStringLiteral(ORVAX_THEME_DIR "/");
  const DatabaseCaches caches = LoadCategories(programDir);
  int withoutSound = 0, withoutPicture = 0, gifs = 0, accented = 0;
  QSet<QRgb> colours;
  for (const CategoryCache& cache : caches) {
    // Every category must hold two or three entries.
    EXPECT_GE(cache.size(), 2u);
    EXPECT_LE(cache.size(), 3u);
    for (const DatabaseEntry& entry : cache) {
      EXPECT_TRUE(entry.text.endsWith("\r\n")) << entry.name.toStdString();
      // Counts entries holding a character outside ASCII, which shows the text was read as UTF-8.
      // At least three are required.
      if (std::any_of(entry.text.begin(), entry.text.end(), [](QChar c) { return c.unicode() > 127; })) ++accented;
      const OpenedEntry opened = OpenEntry(programDir, entry);
      if (opened.sound.isEmpty()) ++withoutSound;
      // An entry whose picture falls back to the start picture counts as having none and is left
      // out of the colour checks.
      if (opened.picture.kind == PictureKind::Start) {
        ++withoutPicture;
        continue;
      }
      if (opened.picture.kind == PictureKind::Animation) ++gifs;
      const QImage picture(opened.picture.file);
      // The centre pixel stands for the entry's colour, and the pixel a third of the way down must
      // match it, so the middle is one plain colour.
      colours << picture.pixel(picture.width() / 2, picture.height() / 2);
      EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 3),
                picture.pixel(picture.width() / 2, picture.height() / 2))
          << entry.name.toStdString() << ": the middle should be one plain colour";
    }
  }
  // The total number of entries across all categories.
  const int entries =
      std::accumulate(caches.begin(), caches.end(), 0, [](int n, const CategoryCache& c) { return n + int(c.size()); });
  EXPECT_EQ(withoutSound, 1);
  EXPECT_EQ(withoutPicture, 1);
  EXPECT_GT(gifs, 0);
  // At least one, but not every, pictured entry must be an animation.
  EXPECT_LT(gifs, entries - withoutPicture) << "some pictures should be bitmaps";
  // Each pictured entry must have a centre colour that no other entry shares.
  EXPECT_EQ(colours.size(), entries - withoutPicture) << "each picture has a colour of its own";
  EXPECT_GE(accented, 3);
}

// The background sound restarts from its beginning whenever it ends. Carried on past its last
// sample, the wave must land on its first as smoothly as it runs anywhere inside, or every
// repeat clicks.
TEST(DefaultThemeSounds, BackgroundLoopRepeatsWithoutAClick) {
  IniStore ini;
  QString name;
  ASSERT_EQ(ini.Read(kThemesDir + "Default1024.ini", general_keys::kSection, general_keys::kBackSound, name),
            IniStore::Status::Ok);
  const std::optional<Wave> wave = ReadWave(kThemeFolder + name + ".wav");
  // More than two samples are needed for one bend inside the wave.
  ASSERT_TRUE(wave && wave->channels == 1 && wave->samples.size() > 2);
  const std::vector<qint16>& s = wave->samples;
  // How far a sample strays from the straight line through the two before it.
  auto bend = [](int before, int last, int next) { return std::abs(next - (2 * last - before)); };
  int largestBend = 0;
  // Samples 100, 200 and 310: the straight line predicts 300, so the bend is 10.
  for (size_t i = 2; i < s.size(); ++i) largestBend = std::max(largestBend, bend(s[i - 2], s[i - 1], s[i]));
  // A silent or perfectly straight wave has no bend to compare with.
  EXPECT_GT(largestBend, 0) << "silent loop";
  // Across the loop, the last two samples predict the first, then the last and the first predict
  // the second. Neither bend may exceed the largest one inside the wave.
  EXPECT_LE(bend(s[s.size() - 2], s.back(), s.front()), largestBend);
  EXPECT_LE(bend(s.back(), s.front(), s[1]), largestBend);
}

}  // namespace
}  // namespace orvax
