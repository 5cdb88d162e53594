// The engineering panel in the main window: the meters of the lines the mixer names, the report,
// the refresh that follows the mixer, presses on meters and mute buttons, and the settings words.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include "AviWriter.h"
#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/engineering/EngineeringPanel.h"
#include "support/FakeEngineeringServices.h"
#include "support/FakeExplorerServices.h"
#include "support/PanelFixture.h"
#include "support/ScopedEnv.h"

namespace orvax {
namespace {

using bexo::Line;

// Master and wave output with mute buttons, a MIDI meter, a CD meter without a movie file, bass.
const std::string kEngineeringTheme =
    "[ENGINEERING]\nbackground=engback\n"
    "button1=10,400,60,20,p,pl,,,1,CPLPRINTER\n"
    "text1=10,10,640,300,DejaVu Sans Mono,9,255255255,000000000\n"
    "audiolevel1=450,10,10,40,level,000000000\naudiomute1=450,60,20,10,mute,000000000\n"
    "audiolevel2=470,10,10,40,short,000000000\naudiomute2=470,60,20,10,mute,000000000\n"
    "audiolevel3=490,10,10,40,level,000000000\n"
    "audiolevel4=510,10,10,40,gone,000000000\n"
    "audiolevel7=450,100,140,8,tone,000000000\n";

// Each frame gets a different red value, i*10, so frames can be told apart; counts up to 25 keep
// it within 255.
std::vector<QImage> Frames(int count, QSize size) {
  std::vector<QImage> frames;
  for (int i = 0; i < count; ++i) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(QColor(i * 10, 0, 0));
    frames.push_back(frame);
  }
  return frames;
}

class EngineeringPanelTest : public testing::PanelFixture<EngineeringPanel> {
 protected:
  // level.avi has 20 frames, short.avi only 5 and tone.avi 15 horizontal ones; mute.avi has two
  // frames, off and on. gone.avi is never written, so audiolevel4's meter has no movie. The mixer
  // names Master, WaveOut and Bass, and gives MidiOut an empty name.
  void SetUp() override {
    QDir().mkpath(dir.Path("Themes/Default"));
    ASSERT_TRUE(WriteAviFile(dir.Path("Themes/Default/level.avi"), Frames(20, {10, 40}), 10));
    ASSERT_TRUE(WriteAviFile(dir.Path("Themes/Default/short.avi"), Frames(5, {10, 40}), 10));
    ASSERT_TRUE(WriteAviFile(dir.Path("Themes/Default/tone.avi"), Frames(15, {140, 8}), 10));
    ASSERT_TRUE(WriteAviFile(dir.Path("Themes/Default/mute.avi"), Frames(2, {20, 10}), 10));
    system.system.osName = "Debian GNU/Linux 12 (bookworm)";
    system.system.kernelBuild = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01) with a long tail";
    // The root volume's serial AB12CD appears in the report as 00AB-12CD.
    system.volumes["/"] = {DriveKind::Fixed, 1000, 10, "ROOT", "AB12CD"};
    // A drive with an empty label; its report line ends with a single space as its value.
    drives.drives.push_back({'D', "/media/usb", ""});
    // Kept so tests can set levels and mutes after the shell takes ownership on the next lines.
    mixer = new testing::FakeMixer;
    mixer->names = {{Line::Master, "Master"}, {Line::WaveOut, "PCM"}, {Line::MidiOut, ""}, {Line::Bass, "Bass"}};
    shell.mixer.reset(mixer);
    shell.services.system = &system;
    shell.services.drives = &drives;
    shell.services.programs = &starter;
    // The extra button line comes ahead of the [ENGINEERING] header, so it gives the window a
    // button that runs ENGINEERINGSHOW.
    Start("button1=0,100,80,20,b,bl,,,1,ENGINEERINGSHOW\n" + kEngineeringTheme);
  }

  ProgramArea& Area() { return form->Area(); }
  EngineeringPanel& Engineering() { return static_cast<EngineeringPanel&>(*form->PanelOf(Owner::Engineering)); }
  EngineeringPanel& Panel() { return static_cast<EngineeringPanel&>(*form->PanelOf(Owner::Engineering)); }
  void Run(const char* word) { RunCommand(form->Commands(), word); }
  QPlainTextEdit& Report() { return *Engineering().Page()->report; }
  // Meter m is the theme's audiolevel m+1: 0 master, 1 wave, 2 MIDI, 3 the one without a movie, 4
  // the missing key, 6 bass.
  MovieControl& Meter(int m) { return *Engineering().Page()->meters[size_t(m)]; }
  // The area's animated buttons; audiomute1 and audiomute2 are 0 and 1.
  MovieControl& Mute(int b) { return *Area().animatedButtons[size_t(b)]; }
  // sendEvent delivers at once, so the panel's reaction is visible on return.
  void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
  void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(widget, QEvent::MouseButtonPress, at, button, button);
  }
  void Click(QWidget& widget) {
    Press(widget, {2, 2});
    Mouse(widget, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  }

  testing::FakeSystemInfo system;
  testing::FakeDriveService drives;
  testing::RecordingStarter starter;
  testing::FakeMixer* mixer = nullptr;  // owned by the shell
};

// Show starts a 100 ms refresh. It hides a meter whose line has no name, whose movie is missing or
// whose key is absent, and places bass from audiolevel7.
TEST_F(EngineeringPanelTest, ShowsTheMetersOfTheLinesTheMixerNames) {
  Run("ENGINEERINGSHOW");
  EXPECT_EQ(ShownPanelName(), "ENGINEERING");
  EXPECT_TRUE(Engineering().RefreshTimer().isActive());
  EXPECT_EQ(Engineering().RefreshTimer().interval(), 100);
  EXPECT_FALSE(Meter(0).isHidden());
  EXPECT_FALSE(Mute(0).isHidden());
  EXPECT_FALSE(Meter(1).isHidden());
  EXPECT_TRUE(Meter(2).isHidden()) << "a line the mixer gives no name";
  EXPECT_TRUE(Meter(3).isHidden()) << "a meter whose movie is missing";
  EXPECT_TRUE(Meter(4).isHidden()) << "a meter without its key";
  EXPECT_TRUE(Mute(2).isHidden());
  EXPECT_FALSE(Meter(6).isHidden()) << "bass";
  EXPECT_EQ(Meter(6).geometry(), QRect(450, 100, 140, 8));
}

// valueAt is where the value column starts. Every line has two spaces before it and is at most
// 2*valueAt-2 long, so values are cut to the width of the name column. Serial Number is 13
// characters, padded with valueAt-13 spaces.
TEST_F(EngineeringPanelTest, ReportIsWrittenInTwoEvenColumns) {
  Run("ENGINEERINGSHOW");
  const QStringList lines = Report().toPlainText().split('\n');
  ASSERT_GT(lines.size(), 30);
  EXPECT_EQ(Report().lineWrapMode(), QPlainTextEdit::NoWrap) << "a line that runs past the box stays one";
  EXPECT_EQ(Report().horizontalScrollBar()->maximum(), 0) << "every line fits beside the vertical bar";
  EXPECT_FALSE(Report().horizontalScrollBar()->isVisible());
  EXPECT_EQ(Report().verticalScrollBar()->value(), 0) << "the finished report shows its first line";
  EXPECT_TRUE(lines[0].startsWith("Operating System")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith("Debian GNU/Linux 12 (bookworm)")) << lines[0].toStdString();
  const qsizetype valueAt = lines[0].indexOf("Debian");
  ASSERT_GT(valueAt, 16);
  for (const QString& line : lines) {
    EXPECT_EQ(line.mid(valueAt - 2, 2), "  ") << line.toStdString();
    EXPECT_LE(line.size(), 2 * valueAt - 2) << "the value is cut to the column: " << line.toStdString();
  }
  EXPECT_TRUE(lines.contains("Serial Number" + QString(valueAt - 13, ' ') + "00AB-12CD"));
  EXPECT_TRUE(lines.contains("Disk D: /media/usb" + QString(valueAt - 18, ' ') + " "));
}

// Traced: master at 50 shows frame 50/5 = 10, and bass at 50 shows 7. Wave at 100 asks for frame
// 19, but short.avi has 5 frames, so it shows frame 4. A muted master sets its button's frame and
// state to 1. Refreshing unchanged values emits no frameShown, and 54.9 still maps to frame 10.
TEST_F(EngineeringPanelTest, RefreshRedrawsOnlyWhatChanged) {
  Run("ENGINEERINGSHOW");
  mixer->levels[int(Line::Master)] = 50;
  mixer->levels[int(Line::WaveOut)] = 100;
  mixer->levels[int(Line::Bass)] = 50;
  mixer->muted[int(Line::Master)] = true;
  Panel().RefreshMeters();
  EXPECT_EQ(Meter(0).CurrentFrame(), 10);
  EXPECT_EQ(Meter(1).CurrentFrame(), 4) << "a movie shorter than the level's frame shows its last";
  EXPECT_EQ(Meter(6).CurrentFrame(), 7);
  EXPECT_EQ(Mute(0).CurrentFrame(), 1);
  EXPECT_EQ(Mute(1).CurrentFrame(), 0);
  EXPECT_EQ(form->Area().animatedButtonStates[0], 1);
  EXPECT_EQ(form->Area().animatedButtonStates[1], 0);

  QSignalSpy masterDrawn(&Meter(0), &MovieControl::frameShown);
  QSignalSpy muteDrawn(&Mute(0), &MovieControl::frameShown);
  Panel().RefreshMeters();
  EXPECT_EQ(masterDrawn.count(), 0);
  EXPECT_EQ(muteDrawn.count(), 0);
  mixer->levels[int(Line::Master)] = 54.9f;  // the same frame
  Panel().RefreshMeters();
  EXPECT_EQ(masterDrawn.count(), 0);
  mixer->muted[int(Line::Master)] = false;
  Panel().RefreshMeters();
  EXPECT_EQ(Mute(0).CurrentFrame(), 0);
  EXPECT_EQ(form->Area().animatedButtonStates[0], 0);
}

// State 2 belongs to the hover, so a refresh neither changes it nor redraws the button, even when
// its line becomes muted.
TEST_F(EngineeringPanelTest, RefreshLeavesAHoveredMuteButtonToTheHover) {
  Run("ENGINEERINGSHOW");
  Panel().RefreshMeters();
  form->Area().animatedButtonStates[1] = 2;
  const int frame = Mute(1).CurrentFrame();
  mixer->muted[int(Line::WaveOut)] = true;
  Panel().RefreshMeters();
  EXPECT_EQ(form->Area().animatedButtonStates[1], 2);
  EXPECT_EQ(Mute(1).CurrentFrame(), frame);
}

// On the 40-high master meter, the top gives 100 and the bottom 0. y 20 is 9.5 of 19 steps from
// the top; 19-9.5 rounds to the even 10, giving 100*10/19. Bass is horizontal, so its right edge x
// 140 gives 100.
TEST_F(EngineeringPanelTest, PressesAndDragsOnMetersSetLevels) {
  Run("ENGINEERINGSHOW");
  Press(Meter(0), {5, 0});
  EXPECT_FLOAT_EQ(mixer->levels[int(Line::Master)], 100);
  EXPECT_EQ(Meter(0).CurrentFrame(), 19) << "a vertical meter shows the new level at once";
  Mouse(Meter(0), QEvent::MouseMove, {5, 40}, Qt::NoButton, Qt::LeftButton);
  EXPECT_FLOAT_EQ(mixer->levels[int(Line::Master)], 0);
  Mouse(Meter(0), QEvent::MouseButtonRelease, {5, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FLOAT_EQ(mixer->levels[int(Line::Master)], 100.0f * 10 / 19) << "19 - 9.5 rounds to the even 10";

  Press(Meter(6), {140, 4});
  EXPECT_FLOAT_EQ(mixer->levels[int(Line::Bass)], 100);

  // From here no press or move may write a level: points past either edge, the right button and a
  // move without the left button held.
  const int writes = mixer->levelWrites;
  Press(Meter(0), {5, 41});
  Press(Meter(0), {5, -1});
  Press(Meter(0), {5, 10}, Qt::RightButton);
  Mouse(Meter(0), QEvent::MouseMove, {5, 10}, Qt::NoButton, Qt::NoButton);
  Press(Meter(6), {141, 4});
  EXPECT_EQ(mixer->levelWrites, writes) << "outside the meter, the right button and a bare move change nothing";
}

// A left click toggles the line's mute; a right press and release leave it.
TEST_F(EngineeringPanelTest, MuteButtonsSwitchTheirLine) {
  Run("ENGINEERINGSHOW");
  Click(Mute(1));
  EXPECT_TRUE(mixer->muted[int(Line::WaveOut)]);
  Click(Mute(1));
  EXPECT_FALSE(mixer->muted[int(Line::WaveOut)]);
  Press(Mute(1), {2, 2}, Qt::RightButton);
  Mouse(Mute(1), QEvent::MouseButtonRelease, {2, 2}, Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(mixer->muted[int(Line::WaveOut)]);
}

// EXPLORERHIDE also hides this panel: it stops the refresh, hides all 8 meters and 6 mute buttons,
// and empties and hides the report.
TEST_F(EngineeringPanelTest, HideStopsTheRefreshAndHidesTheMeters) {
  Run("ENGINEERINGSHOW");
  Run("EXPLORERHIDE");
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(Engineering().RefreshTimer().isActive());
  for (int m = 0; m < 8; ++m) EXPECT_TRUE(Meter(m).isHidden()) << m;
  for (int b = 0; b < 6; ++b) EXPECT_TRUE(Mute(b).isHidden()) << b;
  EXPECT_TRUE(Report().toPlainText().isEmpty());
  EXPECT_TRUE(Report().isHidden());
}

// Without a sound card the mixer control reads every line at 0; without the control no meter shows.
TEST_F(EngineeringPanelTest, ThePanelSaysNoMixerWhenTheMixerFindsNoLine) {
  // The visible "No mixer" label under the panel background, or null if there is none.
  const auto note = [this]() -> QLabel* {
    for (QLabel* label : Area().panelBackground->findChildren<QLabel*>())
      if (label->text() == "No mixer" && label->isVisibleTo(Area().panelBackground)) return label;
    return nullptr;
  };
  // One named line with every level 0 counts as a mixer, so no note shows.
  mixer->names[Line::WaveOut] = "PCM";
  Run("ENGINEERINGSHOW");
  Panel().RefreshMeters();
  EXPECT_EQ(note(), nullptr) << "a mixer with a line, every level at 0";
  Run("EXPLORERHIDE");

  // With no names the note covers the union of the audiolevel and audiomute places: 450..590 wide
  // and 10..108 high.
  mixer->names.clear();
  Run("ENGINEERINGSHOW");
  ASSERT_NE(note(), nullptr) << "no line found";
  EXPECT_EQ(note()->geometry(), QRect(450, 10, 140, 98)) << "over the meters' places";
  EXPECT_FALSE(Meter(0).isHidden()) << "the meters stay, as the lines' names say";
  Run("EXPLORERHIDE");

  // Without a mixer no meter shows, and refresh, mute clicks and meter presses are called only to
  // see them return.
  shell.mixer.reset();
  Run("ENGINEERINGSHOW");
  for (int m = 0; m < 8; ++m) EXPECT_TRUE(Meter(m).isHidden()) << m;
  EXPECT_NE(note(), nullptr);
  Panel().RefreshMeters();
  Panel().MuteClick(0);
  Panel().MeterMouse(Qt::LeftButton, 0, {5, 0});
  Run("EXPLORERHIDE");
  EXPECT_EQ(note(), nullptr) << "the area clears the note with the panel";
}

// "ubuntu:GNOME" selects the GNOME tools. A word with no tool and a failed start each add one
// message. started records the failed start too.
TEST_F(EngineeringPanelTest, SettingsWordsStartTheDesktopsToolOrSaySoWhenNone) {
  testing::ScopedEnv desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  Run("CPLPRINTER");
  EXPECT_TRUE(dialogs.messages.empty());
  Run("CPLODBC");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "This desktop has no settings tool for that.");
  starter.starts = false;
  Run("CPLDISPLAY");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "The settings tool could not be started:\ngnome-control-center display");
  EXPECT_EQ(starter.started, (QStringList{"gnome-control-center printers", "gnome-control-center display"}));
  EXPECT_EQ(ShownPanelName(), "") << "the words need no panel on show";
}

// A theme whose [ENGINEERING] section has no background key. Show reports it with the theme file's
// path, asks the program to end and does not show the panel.
TEST_F(EngineeringPanelTest, WithoutBackgroundTheProgramEnds) {
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\n[ENGINEERING]\ntext1=0,0,10,10,DejaVu Sans,9,0,0\n");
  Run("ENGINEERINGSHOW");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Background not available in ini file\n" + shell.ThemeFile());
  EXPECT_FALSE(program.ends.empty());
  EXPECT_NE(ShownPanelName(), "ENGINEERING");
}

}  // namespace
}  // namespace orvax
