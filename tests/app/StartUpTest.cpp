// The start-up sequence against small theme fixtures.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <map>

#include "app/MainWindow.h"
#include "app/ScreenFit.h"
#include "ini/DigitCode.h"
#include "panels/organizer/OrganizerPanel.h"
#include "platform/Sound.h"
#include "shell/IniAccess.h"
#include "skin/Theme.h"
#include "support/ShellFixture.h"
#include "support/WaveBytes.h"
#include "widgets/Backdrop.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

// The layout opens with [GENERAL] and its newline, ten characters. Tests that write
// kLayout.substr(10) after a [GENERAL] line of their own therefore put their keys in the same
// section as background and program.
const std::string kLayout =
    "[GENERAL]\nbackground=back\nprogram=200,50,600,500\n"
    "[DESKTOP]\ndesktopmovie1=10,10,50,50,spin\nbutton1=0,100,80,20,b1,b1lit,hov,clk,1,PADDSHOW\n";

// Each test starts a MainWindow on files written into the fixture's folder. SetUp gives every test
// a 1024 layout and a user.ini whose password is already set, so no first-run prompt appears
// unless a test empties user.ini.
class StartUpTest : public testing::ShellFixture {
 protected:
  void SetUp() override {
    WriteFile("Themes/Default1024.ini", kLayout);
    // With the password key present the start asks nothing; tests that want the prompt overwrite
    // user.ini with an empty file.
    WriteFile("user.ini", "[GENERAL]\npassword=" + EncodeDigits("secret").toStdString() + "\n");
  }

  // Up to the sounds, which start once the first frame is on screen.
  bool Start() {
    // Start may be called more than once in a test. The new window replaces the old one, which is
    // how a test sees a second start read what the first one wrote.
    form = std::make_unique<MainWindow>(shell, dir.Path(""));
    if (!form->Load()) return false;
    // Returns false when Load refuses to start, or when the first frame does not come before
    // qWaitFor gives up.
    return QTest::qWaitFor([this] { return form->Started(); });
  }
  QString Read(const QString& section, const QString& key, const QString& file) {
    // An absent key reads as <absent>, which no test writes, so an absent key and an empty one
    // stay apart.
    return ReadIni(shell, section, key, dir.Path(file)).value_or(QStringLiteral("<absent>"));
  }

  std::unique_ptr<MainWindow> form;
};

TEST_F(StartUpTest, FirstStartWritesStartupIniAndUsesTheDefaultLayout) {
  ASSERT_TRUE(Start());
  // No startup.ini exists yet: the start writes one naming this folder and the Default theme, and
  // takes Default1024, the one layout SetUp wrote.
  EXPECT_EQ(Read("GENERAL", "programdir", "startup.ini"), shell.ProgramDir);
  EXPECT_EQ(Read("GENERAL", "theme", "startup.ini"), "Default");
  EXPECT_EQ(shell.ThemeIni, "Themes/Default1024");
  EXPECT_EQ(shell.ThemeDir, "Themes/Default");
  EXPECT_EQ(shell.AppTitle, "ORVAX Terminal");
  EXPECT_EQ(shell.Password, "secret");
  EXPECT_TRUE(dialogs.inputs.empty());
  EXPECT_TRUE(form->isVisible());
  // A started window has its hover timer and the organizer's alarm timer running.
  EXPECT_TRUE(form->hoverTimer.isActive());
  EXPECT_TRUE(static_cast<OrganizerPanel*>(form->PanelOf(Owner::Organizer))->alarmTimer.isActive());
}

// The panels are made once the desktop is on screen; a word that reaches one before then makes
// them there and then, and the first frame does not make them again.
TEST_F(StartUpTest, AWordForAPanelBeforeTheFirstFrameFindsThePanelsMadeOnce) {
  // Load alone, without waiting: Started stays false until the first frame, so the lookups below
  // come before the panels would otherwise be made.
  form = std::make_unique<MainWindow>(shell, dir.Path(""));
  ASSERT_TRUE(form->Load());
  ASSERT_FALSE(form->Started());
  const Owner panels[] = {Owner::Organizer, Owner::Security,    Owner::Database,
                          Owner::Explorer,  Owner::Engineering, Owner::Browser};
  std::map<Owner, CommandOwner*> before;
  for (Owner owner : panels) {
    // Asking the dispatcher for an owner is the early word reaching a panel; it must already hand
    // back a panel, not null.
    before[owner] = form->Commands().OwnerOf(owner);
    EXPECT_NE(before[owner], nullptr);
  }
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->Started(); }));
  for (Owner owner : panels) {
    // The same pointers after the first frame show that the panels were not made a second time.
    EXPECT_EQ(form->Commands().OwnerOf(owner), before[owner]);
    EXPECT_EQ(form->PanelOf(owner), before[owner]);
  }
  EXPECT_TRUE(static_cast<OrganizerPanel*>(form->PanelOf(Owner::Organizer))->alarmTimer.isActive());
}

TEST_F(StartUpTest, LayoutFileNameAsThemeBecomesDefault) {
  // A theme named like a layout file, in any letter case, is cut back to the theme name Default.
  // The pictures folder then comes from Default.ini's dir key, under Themes/.
  WriteFile("startup.ini", "[GENERAL]\nprogramdir=" + dir.Path("").toStdString() + "\ntheme=dEfAuLt1024\n");
  WriteFile("Themes/Default.ini", "[GENERAL]\ndir=Pictures\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Read("GENERAL", "theme", "startup.ini"), "Default");
  EXPECT_EQ(shell.ThemeDir, "Themes/Pictures");
  EXPECT_EQ(shell.ThemeIni, "Themes/Default1024");
}

// Without programdir the start still writes one and keeps the theme the user chose.
TEST_F(StartUpTest, ThemeNamedWithoutProgramDirIsKept) {
  WriteFile("startup.ini", "[GENERAL]\ntheme=Night\n");
  WriteFile("Themes/Night1024.ini", kLayout);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Read("GENERAL", "theme", "startup.ini"), "Night");
  EXPECT_EQ(Read("GENERAL", "programdir", "startup.ini"), shell.ProgramDir);
  EXPECT_EQ(shell.ThemeIni, "Themes/Night1024");
  EXPECT_EQ(shell.ThemeDir, "Themes/Night");
}

TEST_F(StartUpTest, PasswordIsAskedOnceAndStoredEncoded) {
  const struct {
    std::optional<QString> answer;
    QString stored;
  } cases[] = {{std::nullopt, ""}, {"abc\r\n", "abc"}, {"a\n\n\n", "a\n"}, {"morvaine", "morvaine"}};
  for (const auto& c : cases) {
    WriteFile("user.ini", "");
    dialogs.inputs.clear();
    dialogs.answers = {c.answer};
    ASSERT_TRUE(Start());
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].text, "Please enter a PASSWORD for secured sections");
    EXPECT_EQ(dialogs.inputs[0].title, "ORVAX Terminal");
    // The prompt opens with morvaine already in it; the last case accepts that text unchanged.
    EXPECT_EQ(dialogs.inputInitials.back(), "morvaine");
    EXPECT_EQ(shell.Password, c.stored);
    // The stored key is the encoded form of what is held in memory, so the next start decodes the
    // same password.
    EXPECT_EQ(Read("GENERAL", "password", "user.ini"), EncodeDigits(c.stored));
    ASSERT_TRUE(Start());  // the key is there now, even when empty
    EXPECT_EQ(dialogs.inputs.size(), 1u);
  }
}

TEST_F(StartUpTest, FirstPasswordSecuresTheKeysThatOpenTheSecurityPanel) {
  // The desktop's button2 and the panel's button4 both open the security panel, their command
  // names differing only in case; button1 opens another panel.
  WriteFile("Themes/Default1024.ini", kLayout + "button2=0,130,80,20,b2,b2lit,hov,clk,1,SecurityShow\n" +
                                          "[PADD]\nbutton4=0,0,80,20,b4,b4lit,hov,clk,1,SECURITYSHOW\n");
  WriteFile("user.ini", "[PADD]\nsecbutton4=0\n");
  dialogs.answers = {QStringLiteral("pw")};
  ASSERT_TRUE(Start());
  // The first password sets to 1 only those keys that are absent from user.ini; the 0 already
  // written for the panel's button4 stands.
  EXPECT_EQ(Read("DESKTOP", "secbutton2", "user.ini"), "1");
  EXPECT_EQ(shell.DesktopButtons.SecFlag[1], "1") << "guarded from the first start on";
  EXPECT_EQ(Read("DESKTOP", "secbutton1", "user.ini"), "<absent>");
  EXPECT_EQ(Read("PADD", "secbutton4", "user.ini"), "0") << "what the user chose stays";

  // The second start asks no password, as user.ini now holds one, so nothing sets the cleared key
  // back.
  ASSERT_TRUE(WriteIni(shell, "DESKTOP", "secbutton2", "0", dir.Path("user.ini")));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Read("DESKTOP", "secbutton2", "user.ini"), "0") << "a cleared key stays clear";
}

// What is kept in memory must be what user.ini gives back at the next start.
TEST_F(StartUpTest, FirstPasswordOutsideTheCodePageIsAskedForAgain) {
  // The first answer cannot be kept as typed, so one message is shown and the prompt comes back.
  // The second answer, or a cancel, is what is held and written.
  const QString polish = QString::fromUtf8("\u017C\u00F3\u0142w");
  const struct {
    std::optional<QString> second;
    QString stored;
  } cases[] = {{"zolw", "zolw"}, {std::nullopt, ""}};
  for (const auto& c : cases) {
    WriteFile("user.ini", "");
    dialogs.inputs.clear();
    dialogs.messages.clear();
    dialogs.answers = {polish, c.second};
    ASSERT_TRUE(Start());
    EXPECT_EQ(dialogs.inputs.size(), 2u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString message = dialogs.messages[0].text;
    // The message quotes ż and ł from the refused answer.
    EXPECT_TRUE(message.contains(QString::fromUtf8("\u017C\u0142"))) << message.toStdString();
    EXPECT_EQ(shell.Password, c.stored);
    // Read back from the file and decoded, the key must equal what is held in memory.
    EXPECT_EQ(DecodeDigits(Read("GENERAL", "password", "user.ini")), c.stored);
  }
}

TEST_F(StartUpTest, WindowRectangle) {
  // When no height is given the taskbar takes 28 pixels (600 - 28 = 572), and taskbarheight=40
  // gives 560. The user's taskbarvisible overrides the theme's either way, and true is read in any
  // letter case.
  const struct {
    const char* theme;
    const char* user;
    QRect expected;
  } cases[] = {
      {"", "", QRect(0, 0, 1024, 740)},  // the work area
      {"size=10,20,800,600\n", "", QRect(10, 20, 800, 600)},
      {"size=10,20,800,600\ntaskbarvisible=true\n", "", QRect(10, 20, 800, 572)},
      {"size=10,20,800,600\ntaskbarvisible=TRUE\ntaskbarheight=40\n", "", QRect(10, 20, 800, 560)},
      {"size=10,20,800,600\ntaskbarvisible=true\n", "taskbarvisible=false\n", QRect(10, 20, 800, 600)},
      {"size=10,20,800,600\n", "taskbarvisible=True\n", QRect(10, 20, 800, 572)},
  };
  for (const auto& c : cases) {
    // Each case writes its own theme keys under [GENERAL], ahead of the rest of the layout.
    WriteFile("Themes/Default1024.ini", "[GENERAL]\n" + std::string(c.theme) + kLayout.substr(10));
    // An empty password key keeps the first-run prompt away in every case.
    WriteFile("user.ini", "[GENERAL]\npassword=\n" + std::string(c.user));
    ASSERT_TRUE(Start());
    EXPECT_EQ(form->geometry(), c.expected) << c.theme << c.user;
  }
}

// The desktop tells the real screen where the theme places it, not the layout's size.
TEST_F(StartUpTest, FittedScreenCentresTheLargestLayoutAndTellsTheRealScreen) {
  // Adds a 1152 layout with a label for the screen's size. The fitted 1920 by 1080 screen takes
  // the 1152 layout at scale 1.25, centred at x 192, as FitScreen's own cases show.
  WriteFile("Themes/Default1152.ini", kLayout + "screensize=900,820,150,24,DejaVu Sans,11,222232244,005007011\n");
  FittedScreen fitted(FitScreen(QSize(1920, 1080), {kLayoutScreens.begin(), kLayoutScreens.end()}));
  shell.services.screen = &fitted;
  ASSERT_TRUE(Start());
  EXPECT_EQ(shell.ThemeIni, "Themes/Default1152");
  EXPECT_EQ(form->geometry(), QRect(192, 0, 1152, 864));
  EXPECT_TRUE(form->screenSize->isVisible());
  // The label shows the real screen's pixels, not the layout's 1152 x 864, at the place the theme
  // gave it.
  EXPECT_EQ(form->screenSize->text(), "1920 x 1080");
  EXPECT_EQ(form->screenSize->geometry(), QRect(900, 820, 150, 24));
}

// Where a compositor sizes the shell's window itself, the main window is held in a window of the
// screen's size: it sits there where it would sit on the screen, the outer window is the one shown
// and titled, and the work that waits for the first frame still starts.
TEST_F(StartUpTest, MainWindowHeldInAScreenWindowSitsWhereTheScreenHasIt) {
  WriteFile("Themes/Default1152.ini", kLayout);
  FittedScreen fitted(FitScreen(QSize(1920, 1080), {kLayoutScreens.begin(), kLayoutScreens.end()}));
  shell.services.screen = &fitted;
  // This window lives in the test body and so goes before the fixture's form, which is why the
  // form is reset at the end.
  Backdrop screen;
  // 1536 by 864 is the 1920 by 1080 screen divided by the fit's scale of 1.25. (1536 - 1152) / 2 =
  // 192 then puts the main window where it sits on the full screen.
  screen.resize(1536, 864);
  form = std::make_unique<MainWindow>(shell, dir.Path(""), &screen);
  ASSERT_TRUE(form->Load());
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->Started(); }));
  EXPECT_TRUE(screen.isVisible());
  EXPECT_EQ(screen.windowTitle(), "ORVAX Terminal");
  EXPECT_EQ(form->window(), &screen);
  EXPECT_EQ(form->geometry(), QRect(192, 0, 1152, 864));
  form.reset();  // before the window that holds it
}

// A screen twice the size of a wide layout the theme carries starts in that layout, filling it.
TEST_F(StartUpTest, FittedScreenTakesTheThemesWideLayout) {
  WriteFile("Themes/Default1920.ini", kLayout);
  // ThemeLayoutScreens adds 1920 by 1080 because Default1920.ini exists. 3840 by 2160 is exactly
  // twice that, so the window fills the screen at a whole factor.
  FittedScreen fitted(FitScreen(QSize(3840, 2160), ThemeLayoutScreens(dir.Path(""))));
  shell.services.screen = &fitted;
  ASSERT_TRUE(Start());
  EXPECT_EQ(shell.ThemeIni, "Themes/Default1920");
  EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
  // No message is shown for a screen the fit can serve.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUpTest, StockDialogsTakeTheThemesAccentBeforeThePasswordPrompt) {
  // focuscolour gives three digits each for red, green and blue, as the QColor(255, 128, 0)
  // expected below bears out.
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nfocuscolour=255128000\n" + kLayout.substr(10));
  // An empty user.ini makes the start ask for a password, so there is a prompt for the accent to
  // precede.
  WriteFile("user.ini", "");
  ASSERT_TRUE(Start());
  EXPECT_EQ(dialogs.accent, QColor(255, 128, 0));
  ASSERT_EQ(dialogs.inputs.size(), 1u);  // the first-run password prompt came after
}

TEST(StockDialogPalette, TextReadsOnItsBackgroundsAndSelectionsTakeTheAccent) {
  const QPalette palette = DarkPalette(QColor(64, 178, 255));
  // Relative luminance of an sRGB colour: each channel is linearised, then the channels are
  // weighted 0.2126, 0.7152 and 0.0722.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  // The ratio of the lighter to the darker luminance, each plus 0.05. It runs from 1 for equal
  // colours to 21 for black on white.
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
      {QPalette::WindowText, QPalette::Window},
      {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button},
      {QPalette::HighlightedText, QPalette::Highlight}};
  // Each text role must reach a ratio of 4.5 on the background it is drawn on, including the dark
  // text on the accent.
  for (const auto& [text, back] : pairs) EXPECT_GE(contrast(palette.color(text), palette.color(back)), 4.5) << text;
  EXPECT_EQ(palette.color(QPalette::Highlight), QColor(64, 178, 255));
}

TEST_F(StartUpTest, UnsupportedScreenEndsWithTheResolutionMessage) {
  // 1280 by 1024 is not among the layouts and nothing asks for a fit. Start therefore fails,
  // listing the supported sizes and where a fit can be asked for.
  screen.size = QSize(1280, 1024);
  EXPECT_FALSE(Start());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Screen resolution 1280x1024 not supported\nOnly: 800x600, 1024x768, 1152x864\n"
            "To fill this screen, set screen=fit in [GENERAL] of " +
                dir.Path("startup.ini"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
  EXPECT_FALSE(form->isVisible());
  // A refused start writes nothing, not even startup.ini.
  EXPECT_FALSE(dir.Exists("startup.ini"));
}

TEST_F(StartUpTest, ScreenKeyStandsInForTheScreen) {
  screen.size = QSize(1280, 1024);
  WriteFile("Themes/Default800.ini", kLayout);
  // The screen key is taken in place of the real 1280 by 1024 screen, so the 800 layout is used
  // and the window takes its size.
  WriteFile("startup.ini", "[GENERAL]\nscreen=800x600\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(shell.ThemeIni, "Themes/Default800");
  EXPECT_EQ(form->geometry(), QRect(0, 0, 800, 600));
}

TEST_F(StartUpTest, MissingBackgroundEndsWithItsMessage) {
  // A layout with a title but no background: the message carries that title rather than the
  // default one.
  WriteFile("Themes/Default1024.ini", "[GENERAL]\ntitle=My Deck\n");
  EXPECT_FALSE(Start());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Background not available in ini file\n" + shell.ThemeFile());
  EXPECT_EQ(dialogs.messages[0].title, "My Deck");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(StartUpTest, SettingsFilesThatAreFoldersAreToldOnceEach) {
  // Each settings file is replaced by a folder of its name, so neither one can be read or written
  // as a file.
  QFile::remove(dir.Path("user.ini"));
  ASSERT_TRUE(QDir().mkpath(dir.Path("user.ini")));
  ASSERT_TRUE(QDir().mkpath(dir.Path("startup.ini")));
  // Whether the start goes on is not checked here, only that each folder is reported exactly once.
  Start();
  QStringList told;
  for (const auto& message : dialogs.messages) told << message.text;
  EXPECT_EQ(told.filter("startup.ini").size(), 1) << told.join(" | ").toStdString();
  EXPECT_EQ(told.filter("user.ini").size(), 1) << told.join(" | ").toStdString();
}

TEST_F(StartUpTest, MissingLayoutFileIsNamed) {
  QFile::remove(dir.Path("Themes/Default1024.ini"));
  EXPECT_FALSE(Start());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // ProgramDir ends with its separator, so it joins the relative layout path directly.
  EXPECT_EQ(dialogs.messages[0].text,
            "The theme's layout file is missing:\n" + shell.ProgramDir + "Themes/Default1024.ini");
}

TEST_F(StartUpTest, BackgroundSoundFollowsTheUserBeforeTheTheme) {
  // The theme turns the background sound on and names loop; hello, its start-up sound, has no file
  // written in this test.
  const std::string themeOn = "[GENERAL]\nplaybacksound=TRUE\nbacksound=loop\nstartup=hello\n" + kLayout.substr(10);
  // The user's playbacksound overrides the theme's. In the last case the user turns it on without
  // naming backsound, and nothing plays even though the theme names loop.
  const struct {
    const char* user;
    bool plays;
  } cases[] = {{"", true},
               {"playbacksound=FALSE\n", false},
               {"playbacksound=true\nbacksound=loop\n", true},
               {"playbacksound=true\n", false}};
  WriteWave("Themes/Default/loop.wav");
  for (const auto& c : cases) {
    media.calls.clear();
    WriteFile("Themes/Default1024.ini", themeOn);
    WriteFile("user.ini", "[GENERAL]\npassword=\n" + std::string(c.user));
    ASSERT_TRUE(Start());
    const std::vector<std::string> expected =
        c.plays ? std::vector<std::string>{"open:" + dir.Path("Themes/Default/loop.wav").toStdString(), "play"}
                : std::vector<std::string>{};
    // A background sound that plays opens its file on the media device and plays it; otherwise the
    // device sees no call.
    EXPECT_EQ(media.calls, expected) << c.user;
  }
}

// The shell's sound library: notes the rates it is opened at and hands out fakes.
class FakeSoundLibrary : public SoundLibrary, public SoundOutput {
 public:
  // Records each rate asked for and hands back a new Handle, so the window can own and destroy its
  // output while the fakes stay in the library.
  std::unique_ptr<SoundOutput> Open(int frequency) override {
    frequencies.push_back(frequency);
    return std::unique_ptr<SoundOutput>(new Handle(*this));
  }
  SoundService& Sound() override { return sound; }
  MediaDevice& Media() override { return media; }

  // Every Handle forwards to these same fakes, so the test reads the calls whichever output made
  // them.
  std::vector<int> frequencies;
  testing::FakeSoundService sound;
  testing::FakeMediaDevice media;

 private:
  struct Handle : SoundOutput {
    explicit Handle(FakeSoundLibrary& library) : library(library) {}
    SoundService& Sound() override { return library.sound; }
    MediaDevice& Media() override { return library.media; }
    FakeSoundLibrary& library;
  };
};

TEST_F(StartUpTest, SoundLibraryOpensAfterTheFirstFrameAtTheStartSoundsOwnRate) {
  // The rate is the start-up sound's when both files agree, and the readable file's when the other
  // is missing or unreadable. It is 0 when the two disagree.
  const struct {
    const char* name;
    std::string background, startup;  // wave bytes; "" for no file
    int frequency;
  } cases[] = {
      {"both agree", testing::WaveBytes(22050), testing::WaveBytes(22050), 22050},
      {"they disagree", testing::WaveBytes(22050), testing::WaveBytes(44100), 0},
      {"only the background", testing::WaveBytes(11025), "", 11025},
      {"an unreadable start-up sound", "RIFF....WAVEfmt ", testing::WaveBytes(44100), 44100},
  };
  FakeSoundLibrary library;
  shell.services.soundLibrary = &library;
  for (const auto& c : cases) {
    // Both sound files are removed first, so a case without one does not find the previous case's
    // file.
    QFile::remove(dir.Path("Themes/Default/loop.wav"));
    QFile::remove(dir.Path("Themes/Default/hello.wav"));
    if (!c.background.empty()) WriteFile("Themes/Default/loop.wav", c.background);
    if (!c.startup.empty()) WriteFile("Themes/Default/hello.wav", c.startup);
    WriteFile("Themes/Default1024.ini",
              "[GENERAL]\nplaybacksound=true\nbacksound=loop\nstartup=hello\n" + kLayout.substr(10));
    library.frequencies.clear();
    library.sound.calls.clear();
    form = std::make_unique<MainWindow>(shell, dir.Path(""));
    ASSERT_TRUE(form->Load());
    // Right after Load nothing has been opened; opening waits for the first frame.
    EXPECT_TRUE(library.frequencies.empty()) << c.name << ": opened before the first frame";
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Started(); })) << c.name;
    EXPECT_EQ(library.frequencies, std::vector<int>{c.frequency}) << c.name;
    EXPECT_EQ(shell.services.sound, &library.sound) << c.name;
    // One call comes in every case, and a second only when hello.wav exists. The first is the play
    // with no file seen in StartupSoundPlaysAsynchronously.
    EXPECT_EQ(library.sound.calls.size(), c.startup.empty() ? 1u : 2u) << c.name << ": the start-up sound";
    form.reset();
    // Destroying the window clears the shell's sound service, so nothing points at an output that
    // is gone.
    EXPECT_EQ(shell.services.sound, nullptr) << c.name << ": the output went with the window";
  }
}

// A shell that will make no sound this session leaves the audio device closed; either kind of
// sound opens it.
TEST_F(StartUpTest, SoundLibraryOpensOnlyForASessionWithSounds) {
  // Either playSounds, or a background sound with a name, is enough to open the library. With both
  // off it stays closed and the shell has no sound service.
  const struct {
    const char* user;
    bool opens;
  } cases[] = {
      {"playSounds=false\nplaybacksound=false\n", false},
      {"playSounds=false\nplaybacksound=true\nbacksound=loop\n", true},
      {"playSounds=true\nplaybacksound=false\n", true},
  };
  FakeSoundLibrary library;
  shell.services.soundLibrary = &library;
  shell.services.sound = nullptr;  // as the shell starts: no sound until the library opens
  WriteWave("Themes/Default/loop.wav");
  for (const auto& c : cases) {
    WriteFile("user.ini", "[GENERAL]\npassword=\n" + std::string(c.user));
    library.frequencies.clear();
    form = std::make_unique<MainWindow>(shell, dir.Path(""));
    ASSERT_TRUE(form->Load());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Started(); })) << c.user;
    EXPECT_EQ(library.frequencies.size(), c.opens ? 1u : 0u) << c.user;
    EXPECT_EQ(shell.services.sound != nullptr, c.opens) << c.user;
    form.reset();
  }
}

TEST_F(StartUpTest, StartupSoundPlaysAsynchronously) {
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nstartup=hello\n" + kLayout.substr(10));
  WriteWave("Themes/Default/hello.wav");
  ASSERT_TRUE(Start());
  // Two plays are expected: first one with no file, then hello.wav, each ending in :1.
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"play::1", "play:" + dir.Path("Themes/Default/hello.wav").toStdString() + ":1"}));
}

TEST_F(StartUpTest, PlaySoundsUserValueWins) {
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nstartup=hello\nplaySounds=true\n" + kLayout.substr(10));
  // playSounds=0 in user.ini overrides the theme's true, and 0 reads as false; no sound call is
  // made at all.
  WriteFile("user.ini", "[GENERAL]\npassword=\nplaySounds=0\n");
  ASSERT_TRUE(Start());
  EXPECT_FALSE(shell.PlaySounds);
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(StartUpTest, DesktopIsLaidOutAndTheProgramAreaParked) {
  // playAnimations and timeAnimations are read from the layout's [GENERAL]. The desktop section
  // follows, with a third button added.
  WriteFile("Themes/Default1024.ini",
            "[GENERAL]\nbackground=back\nprogram=200,50,600,500\nplayAnimations=TRUE\ntimeAnimations=15\n" +
                kLayout.substr(kLayout.find("[DESKTOP]")) + "button3=0,130,80,20,b3,b3lit,hov,clk,1,ACTIONEXIT\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(shell.PlayAnimations);
  EXPECT_EQ(shell.TimeAnimations, 15);
  EXPECT_EQ(shell.DesktopButtons.count, 2);
  EXPECT_TRUE((*form->desktopButtons)[0]->isVisibleTo(form.get()));
  EXPECT_EQ((*form->desktopButtons)[1]->geometry(), QRect(0, 130, 80, 20));
  // The third desktop button exists as a widget but is not shown, and the count stays at 2.
  EXPECT_FALSE((*form->desktopButtons)[2]->isVisibleTo(form.get()));
  // The scanner takes the rectangle given by desktopmovie1.
  EXPECT_EQ(form->scanner->geometry(), QRect(10, 10, 50, 50));
  // 1024 pixels wide: 10 steps of 100 pixels, one more to be sure it is gone.
  EXPECT_EQ(form->Area().panelBackground->geometry(), QRect(200 + 1100, 50, 600, 500));
  // The focus-parking widget is kept far off to the left, outside any screen.
  EXPECT_LT(form->Area().focusParking->x(), -6000);
}

TEST_F(StartUpTest, DataFoldersAreCreatedUnlessTheyExistInAnyCase) {
  // A folder made beforehand in capitals. SHIPS must be kept, with no differently cased twin made
  // beside it.
  QDir(dir.Path("")).mkpath("database/SHIPS");
  ASSERT_TRUE(Start());
  const QStringList top = QDir(dir.Path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // QDir::Name sorts with case, so capitals come before lower case: Fastrun and Themes precede
  // database.
  EXPECT_EQ(top, QStringList({"Fastrun", "Themes", "database"}));
  EXPECT_EQ(
      QDir(dir.Path("database")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
      QStringList({"Federation", "Galaxy", "Missions", "Personal", "SHIPS", "Technology", "Uniforms", "Xenology"}));
}

TEST_F(StartUpTest, BackgroundSoundRestartsWhenItReachesItsEnd) {
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nplaybacksound=true\nbacksound=loop\n" + kLayout.substr(10));
  WriteWave("Themes/Default/loop.wav");
  ASSERT_TRUE(Start());
  // At 400 of 1000 the sound has not reached its end, so a notification does nothing.
  media.length = 1000;
  media.position = 400;
  media.calls.clear();
  media.FireNotify();
  EXPECT_TRUE(media.calls.empty());
  for (int round = 0; round < 3; ++round) {
    media.position = 1000;
    media.FireNotify();
  }
  // Each notification at the end stops the sound, steps back to the start and plays it again.
  // Three rounds give three runs of stop, prev, play.
  EXPECT_EQ(media.calls,
            (std::vector<std::string>{"stop", "prev", "play", "stop", "prev", "play", "stop", "prev", "play"}));
}

TEST_F(StartUpTest, WithoutBackgroundSoundTheDeviceStaysClosed) {
  ASSERT_TRUE(Start());
  // Without a background sound a notification has nothing to restart and makes no call.
  media.FireNotify();
  EXPECT_TRUE(media.calls.empty());
}

}  // namespace
}  // namespace orvax
