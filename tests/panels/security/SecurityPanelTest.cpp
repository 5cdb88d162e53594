// The security panel on a small theme: the editor's words, saving into user.ini and the saved
// settings taking effect on the next layout.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/SoundChooserDialog.h"
#include "panels/security/SecurityPanel.h"
#include "shell/IniAccess.h"
#include "support/DialogDriver.h"
#include "support/PanelFixture.h"
#include "support/Permissions.h"

namespace orvax {
namespace {

// Tests drive the security panel through the form's command words. SetUp passes Start a theme
// whose leading button1 line becomes the DESKTOP entry for ABOUTSHOW, writes the clk and beep
// waves and runs SECURITYSHOW. Click selects an overview item and calls ListClick, which fills the
// labels and editor buttons. The SECURITY words then toggle, clear, load, save or cancel, and the
// tests check user.ini through ReadIni as well as the widgets. A dialog opened by a command is
// answered by a handler queued on the DialogDriver with Then before that command runs.
const std::string kSecurityTheme =
    "[SECURITY]\nbackground=secback\nmovie1=0,0,20,20,spin\n"
    "button1=10,440,60,20,p,pl,,,1,SECURITYPASSWORD\n"
    "overview=10,30,300,400,DejaVu Sans,9,200200200,050050050,000000000,255255255,255128000\n"
    "label1=320,30,260,130,DejaVu Sans,9,255255255,000000000\nlabel2=320,170,120,16,DejaVu Sans,9,255255255,000000000\n"
    "label3=320,190,120,16,DejaVu Sans,9,255255255,000000000\nlabel4=320,210,120,16,DejaVu Sans,9,255255255,000000000\n"
    "label5=320,230,120,16,DejaVu Sans,9,255255255,000000000\nlabel6=320,250,120,16,DejaVu Sans,9,255255255,000000000\n"
    "special1=450,170,20,16,a,al,,,1,SECURITYLOADA\nspecial2=450,190,20,16,b,bl,,,1,SECURITYLOADB\n"
    "special3=450,210,20,16,c,cl,,,1,SECURITYCHANGEA\nspecial4=450,230,20,16,d,dl,,,1,SECURITYCHANGEB\n"
    "special5=480,170,20,16,e,el,,,1,SECURITYCLEARA\nspecial6=480,190,20,16,f,fl,,,1,SECURITYCLEARB\n"
    "special7=480,210,20,16,g,gl,,,1,SECURITYCHANGEC\nspecial8=500,300,40,16,h,hl,,,1,SECURITYSAVE\n"
    "special9=550,300,40,16,i,il,,,1,SECURITYCANCEL\n"
    "inputstart=\ninputok=\ninputfail=\n"
    "[REQUESTER]\nbackground=dlg\nbutton3=10,10,50,20,ok,okl,,,1,ACTIONOK\n"
    "[INPUTBOX]\nbackground=dlg\ninput1=20,100,300,24,DejaVu Sans,11,255255255,000000000\n"
    "button1=20,150,80,30,ok,oklit,,,1,ACTIONOK\n"
    "[WAVEBOX]\nbackground=dlg\nfile=10,10,200,100,DejaVu Sans,10,255255255,000000000\n"
    "label1=220,10,170,20,DejaVu Sans,10,255255255,000000000\nbutton2=80,150,60,30,o,ol,,,1,WAVEBOXOK\n"
    "button3=150,150,60,30,c,cl,,,1,ACTIONCLOSE\n";

// Visibility is checked with isVisibleTo against the panel background, so the checks hold even
// while the top-level window itself is not on screen.
class SecurityPanelTest : public testing::PanelFixture<SecurityPanel> {
 protected:
  void SetUp() override {
    Start("button1=0,100,80,20,b,bl,hov,clk,1,ABOUTSHOW\n" + kSecurityTheme);
    QDir().mkpath(dir.Path("Themes/Default"));
    // These give the wave box files to list; beep.wav is the one the sound chooser test selects.
    for (const char* wave : {"clk", "beep"}) WriteWave(QString("Themes/Default/%1.wav").arg(wave));
    Run("SECURITYSHOW");
    // A fatal failure in SetUp skips the test body, so every test may assume the panel is the one
    // shown.
    ASSERT_EQ(ShownPanelName(), "SECURITY");
  }
  void Run(const QString& word) { RunCommand(form->Commands(), word); }
  QByteArray UserFileBytes() {
    QFile file(dir.Path("user.ini"));
    // A missing or unreadable file gives empty bytes, so before-and-after comparisons still work
    // when no user.ini exists yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The panel registered for Owner::Security is cast down without a check.
  SecurityPanel& Panel() { return static_cast<SecurityPanel&>(*form->PanelOf(Owner::Security)); }
  MultiLineList& Overview() { return *form->Area().highlightList; }
  // Label 0 holds the loaded entry's report and labels 1 to 5 hold the editor's values.
  QString Label(int i) { return form->Area().labels[static_cast<size_t>(i)]->text(); }
  bool LabelShown(int i) {
    return form->Area().labels[static_cast<size_t>(i)]->isVisibleTo(form->Area().panelBackground);
  }
  // The overview item whose heading starts with `heading`.
  int Item(const QString& heading) {
    // Returns the first match, so a bare prefix such as "DESKTOP" picks the first desktop entry.
    // It returns -1 when no heading matches.
    for (int i = 0; i < Overview().Count(); ++i) {
      if (Overview().ItemText(i).startsWith(heading)) return i;
    }
    return -1;
  }
  void Click(int item) {
    // ListClick runs after the index is set, so the editor loads from the new selection as it
    // would after a user's click.
    Overview().SetSelectedIndex(item);
    Panel().ListClick();
  }
  QString User(const QString& section, const QString& key) {
    // A key absent from the user file reads as "(missing)", which lets a test show that nothing
    // was written.
    return ReadIni(shell, section, key, shell.UserFile()).value_or("(missing)");
  }
  std::vector<int> ShownSpecials() {
    std::vector<int> shown;
    // Numbers start at 1 to match the theme's specialN lines, so slot 0 reports as special1.
    for (int slot = 0; slot < 9; ++slot) {
      if (Panel().EditorButtons()[slot]->isVisibleTo(form->Area().panelBackground)) shown.push_back(slot + 1);
    }
    return shown;
  }

  testing::DialogDriver driver;
};

TEST_F(SecurityPanelTest, ShowsEveryButtonAfterTheGeneralEntryWithTheEditorEmpty) {
  ASSERT_EQ(Overview().Count(), 7);  // GENERAL and the six buttons of the desktop, the panel and the dialogs
  EXPECT_TRUE(Overview().ItemText(0).startsWith("GENERAL\r"));
  // Section names are padded to twelve characters before " Button:", so DESKTOP gets five blanks.
  EXPECT_EQ(Item("DESKTOP      Button: ABOUTSHOW"), 1);
  // The heading line takes the overview's last colour, 255128000, and the report lines take its
  // first, 200200200.
  EXPECT_EQ(Overview().LineColour(1, 0), QColor(255, 128, 0));
  EXPECT_EQ(Overview().LineColour(1, 1), QColor(200, 200, 200));
  EXPECT_EQ(Overview().SelectedIndex(), -1);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(LabelShown(i)) << i;
  EXPECT_TRUE(ShownSpecials().empty());
  // The spin movie from movie1 is visible while the panel is shown and goes away with it.
  EXPECT_TRUE(Panel().animations[0]->isVisibleTo(form->Area().panelBackground));

  Panel().Hide();
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(Panel().animations[0]->isVisibleTo(form->Area().panelBackground));
}

TEST_F(SecurityPanelTest, LoadingAnEntryShowsTheEditorOfItsKind) {
  Click(Item("DESKTOP"));
  // A button entry shows its mouse-over sound, click sound, play mode and security flag, in that
  // order.
  EXPECT_EQ((std::vector<QString>{Label(1), Label(2), Label(3), Label(4)}),
            (std::vector<QString>{"hov", "clk", "1", "0"}));
  EXPECT_TRUE(Label(0).startsWith("DESKTOP      Button: ABOUTSHOW\n"));
  EXPECT_FALSE(LabelShown(5));
  // Specials 1 and 2 load sounds A and B, and 5 and 6 clear them. The general entry instead uses
  // the toggles 3, 4 and 7, plus save and cancel.
  EXPECT_EQ(ShownSpecials(), (std::vector<int>{1, 2, 5, 6}));

  Click(0);
  EXPECT_TRUE(LabelShown(5));
  EXPECT_EQ(ShownSpecials(), (std::vector<int>{3, 4, 7, 8, 9}));

  // LoadEntry(-1) clears the selection and hides the whole editor.
  Panel().LoadEntry(-1);
  EXPECT_EQ(Overview().SelectedIndex(), -1);
  EXPECT_FALSE(LabelShown(0));
  EXPECT_TRUE(ShownSpecials().empty());
}

TEST_F(SecurityPanelTest, SavedButtonSettingsTakeEffectOnTheNextLayout) {
  // Setting a password makes the now-secured button ask for it when it is clicked at the end.
  shell.Password = "pw";
  const int item = Item("DESKTOP");
  Click(item);
  // CHANGEB flips the security flag from 0 to 1, and CLEARB sets the click sound to NONE.
  Run("SECURITYCHANGEB");
  Run("SECURITYCLEARB");
  Run("SECURITYSAVE");
  EXPECT_EQ(User("DESKTOP", "secbutton1"), "1");
  EXPECT_EQ(User("DESKTOP", "soundbutton1"), "hov,NONE,1");
  EXPECT_EQ(Overview().SelectedIndex(), item);  // rebuilt and the same entry loaded again
  EXPECT_EQ(Label(2), "NONE");
  EXPECT_TRUE(Overview().ItemText(item).contains("Security.......: 1"));

  // A fresh ButtonFamily reads the DESKTOP buttons again, so the saved flag and sound appear in
  // shell.DesktopButtons.
  ButtonFamily& desktop = *new ButtonFamily(shell, shell.DesktopButtons, form.get(), 9);
  desktop.Load("DESKTOP", "button", 9);
  EXPECT_EQ(shell.DesktopButtons.SecFlag[0], "1");
  EXPECT_EQ((*ParseElement(shell.DesktopButtons.Descriptor[0]))[ButtonField::ClickSound], "NONE");
  // The password box is rejected; only which dialog opened is checked.
  driver.Then([](DialogFrame& d) { d.reject(); });
  ClickButton(form->Commands(), shell.DesktopButtons, 0);
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::InputBoxDialog"}));  // the password is asked
}

// The flag is part of the overview's order: securing the first of two keys of a section moves it.
TEST_F(SecurityPanelTest, SavedEntryStaysSelectedWhereItMoved) {
  const QString heading = "WAVEBOX      Button: WAVEBOXOK";
  // Securing the entry changes its position, so the item is looked up again after the save instead
  // of reusing the old index.
  const int before = Item(heading);
  Click(before);
  Run("SECURITYCHANGEB");
  Run("SECURITYSAVE");
  const int after = Item(heading);
  ASSERT_NE(after, before);
  EXPECT_EQ(Overview().SelectedIndex(), after);
  EXPECT_TRUE(Label(0).startsWith(heading + "\n")) << Label(0).toStdString();
  // Label 4 is the security flag, which is 1 after CHANGEB.
  EXPECT_EQ(Label(4), "1");
}

// The editor's first label is top-aligned; the panels after it use the same labels for titles.
TEST_F(SecurityPanelTest, LabelsLeaveThePanelAsFreshLabels) {
  Click(Item("DESKTOP"));
  // EXPLORERHIDE takes this panel down, so the labels can be checked as they are handed on.
  Run("EXPLORERHIDE");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(form->Area().labels[size_t(i)]->alignment(), QLabel().alignment()) << i;
}

TEST_F(SecurityPanelTest, GeneralSettingsSaveAsTrueOrFalse) {
  Click(0);
  // On GENERAL, CHANGEA toggles play sounds, CHANGEC toggles taskbar visibility and CLEARA sets
  // the startup sound to NONE.
  Run("SECURITYCHANGEA");
  Run("SECURITYCHANGEC");
  Run("SECURITYCLEARA");
  Run("SECURITYSAVE");
  EXPECT_EQ(User("GENERAL", "startup"), "NONE");
  EXPECT_EQ(User("GENERAL", "backsound"), "none");
  EXPECT_EQ(User("GENERAL", "playsounds"), "true");  // NO, the theme naming none, toggled
  EXPECT_EQ(User("GENERAL", "playbacksound"), "false");
  EXPECT_EQ(User("GENERAL", "taskbarvisible"), "true");
}

TEST_F(SecurityPanelTest, CancelAndAnotherItemDropEditsAndNothingSelectedDoesNothing) {
  const QByteArray before = UserFileBytes();
  // With nothing selected, save and cancel leave user.ini byte for byte as it was and keep the
  // editor hidden.
  Run("SECURITYSAVE");
  Run("SECURITYCANCEL");
  EXPECT_EQ(UserFileBytes(), before);
  EXPECT_FALSE(LabelShown(0));

  Click(Item("DESKTOP"));
  Run("SECURITYCLEARA");
  Run("SECURITYCANCEL");
  EXPECT_EQ(Label(1), "hov");
  Run("SECURITYCLEARA");
  // Clicking the entry again reloads its stored values, which drops the unsaved clear.
  Click(Item("DESKTOP"));
  EXPECT_EQ(Label(1), "hov");
  EXPECT_EQ(UserFileBytes(), before);
}

TEST_F(SecurityPanelTest, SoundsComeFromTheWaveBoxOnlyWhenOneIsChosen) {
  Click(Item("DESKTOP"));
  driver.Then([](DialogFrame& d) {
    auto& box = static_cast<SoundChooserDialog&>(d);
    // The handler selects beep.wav in the wave box list and presses its first button.
    box.soundFiles->setCurrentItem(box.soundFiles->findItems("beep.wav", Qt::MatchExactly).value(0));
    box.HandleButton(0);  // WAVEBOXOK
  });
  Run("SECURITYLOADB");
  // The chosen file shows upper-cased with its extension; the save later cuts it at the dot to
  // BEEP.
  EXPECT_EQ(Label(2), "BEEP.WAV");
  // Rejecting the box for sound A leaves the label's current value alone.
  driver.Then([](DialogFrame& d) { d.reject(); });
  Run("SECURITYLOADA");
  EXPECT_EQ(Label(1), "hov");
  Run("SECURITYSAVE");
  EXPECT_EQ(User("DESKTOP", "soundbutton1"), "hov,BEEP,1");
}

TEST_F(SecurityPanelTest, RefusedNamesAndFailedWritesKeepTheEdits) {
  Click(Item("DESKTOP"));
  // A name containing path separators is refused. Nothing is written, the notice names the value,
  // and the label keeps it so it can be corrected.
  form->Area().labels[1]->setText("../../etc/bell");
  Run("SECURITYSAVE");
  EXPECT_EQ(User("DESKTOP", "soundbutton1"), "(missing)");
  EXPECT_TRUE(driver.LastNoticeText().contains("../../etc/bell"));
  EXPECT_EQ(Label(1), "../../etc/bell");

  form->Area().labels[1]->setText("beep");
  Run("SECURITYCHANGEB");
  // The file is removed first so that a folder can take its name.
  ASSERT_TRUE(QFile::remove(dir.Path("user.ini")));
  ASSERT_TRUE(QDir().mkpath(dir.Path("user.ini")));  // a folder where the file belongs: the write fails
  Run("SECURITYSAVE");
  EXPECT_EQ(driver.LastNoticeText(), "Settings NOT saved");
  EXPECT_EQ(Label(1), "beep");
  // After the failed write, both the typed sound and the toggled flag remain in the editor.
  EXPECT_EQ(Label(4), "1");
}

// A user.ini the user may not write: each save is answered by its own requester, with no box
// about the file beside it.
TEST_F(SecurityPanelTest, PermissionAReadOnlyUserIniGivesOneMessagePerSave) {
  // The test is skipped unless the macro finds that file permissions are enforced here.
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  Click(Item("DESKTOP"));
  Run("SECURITYCHANGEB");
  ASSERT_TRUE(QFile::setPermissions(dir.Path("user.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  driver.opened.clear();
  Run("SECURITYSAVE");
  Run("SECURITYSAVE");
  EXPECT_EQ(driver.LastNoticeText(), "Settings NOT saved");
  // The list was cleared after the setup steps, so exactly two dialogs means one requester per
  // save.
  EXPECT_EQ(driver.opened.size(), 2u);
  // The failure reaches the user only through the requesters the driver counted, never as a
  // separate message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SecurityPanelTest, MissingBackgroundEndsTheProgram) {
  Panel().Hide();
  // The theme file has a SECURITY section but no background line in it.
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\n[SECURITY]\nbutton1=0,0,1,1,a,b,,,1,X\n");
  Run("SECURITYSHOW");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Background not available in ini file\n" + shell.ThemeFile());
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
  // The program is ended exactly once, with code 1.
  EXPECT_EQ(program.ends, std::vector<int>{1});
}

}  // namespace
}  // namespace orvax
