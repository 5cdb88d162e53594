// The skinned dialogs: frame, requester, input box, password gate, wave box, shutdown and about.

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "commands/Dispatcher.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/InputBoxDialog.h"
#include "dialogs/LockScreen.h"
#include "dialogs/PasswordPrompts.h"
#include "dialogs/RequesterDialog.h"
#include "dialogs/ShutDownDialog.h"
#include "dialogs/SoundChooserDialog.h"
#include "platform/SessionService.h"
#include "shell/IniAccess.h"
#include "support/DialogDriver.h"
#include "support/FakeSession.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

// Tests for the skinned dialogs, run through a started shell whose theme is built from this text
// and whose sound, media, session and dialog services are fakes. Each test queues actions on the
// driver with Then, and the dialogs run them in the order they open. The driver records each
// opened class name in opened and each requester's notice in notices. A test opens dialogs through
// a command word or through Ask, AskInput or CheckPassword. It then checks the answer, and the
// calls the fakes recorded show which words and sounds ran.
const std::string kDialogs =
    "[REQUESTER]\nbackground=dlg\n"
    "button1=20,150,80,30,yes,yeslit,hov,clk,1,ACTIONOK\nbutton2=120,150,80,30,no,nolit,hov,clk,1,ACTIONCLOSE\n"
    "button3=70,150,80,30,ok,oklit,hov,clk,1,ACTIONOK\n"
    "moviegreen=10,10,64,64,green,alarmg\nmovieyellow=10,10,64,64,yellow,alarmy\nmoviered=10,10,64,64,red,alarmr\n"
    "label1=80,10,300,100,DejaVu Sans,11,255255255,000000000\n"
    "layout=0,0:400,0:400,200:0,200:0,0\n"
    "[INPUTBOX]\nbackground=dlg\ninput1=20,100,300,24,DejaVu Sans,11,255255255,000000000\n"
    "label1=20,10,300,60,DejaVu Sans,11,255255255,000000000\n"
    "button1=20,150,80,30,ok,oklit,hov,boxclk,1,ACTIONOK\nbutton2=120,150,80,30,no,nolit,hov,boxclk,1,ACTIONCLOSE\n"
    "[WAVEBOX]\nbackground=dlg\nheaderreg=PICK A SOUND\nfile=10,10,200,100,DejaVu Sans,10,255255255,000000000\n"
    "label1=220,10,170,20,DejaVu Sans,10,255255255,000000000\nlabel2=220,40,170,20,DejaVu Sans,10,255255255,000000000\n"
    "button1=10,150,60,30,p,pl,,,1,ACTIONPLAYWAVE\nbutton2=80,150,60,30,o,ol,,,1,WAVEBOXOK\n"
    "button3=150,150,60,30,c,cl,,,1,ACTIONCLOSE\n"
    "[SHUTDOWN]\nbackground=dlg\nbutton2=10,150,60,30,s,sl,,clk,1,ACTIONSHUTDOWN\n"
    "button4=80,150,60,30,c,cl,,clk,1,ACTIONCLOSE\n"
    "[SECURITY]\ninputstart=gatestart\ninputok=gateok\ninputfail=gatefail\n";

// A caution yes/no question, used where only the answer matters; caution gives the yellow alarm in
// RequesterLooks.
const Notice kQuestion{.text = "Delete current item?", .severity = Severity::Caution, .buttons = Buttons::YesNo};

class DialogTest : public testing::StartedShell {
 protected:
  void SetUp() override {
    // The desktop button ahead of the dialog sections runs ABOUTSHOW with the deskclk sound;
    // SecuredButtonsAskFirst presses it.
    Start("button1=0,100,80,20,b,bl,hov,deskclk,1,ABOUTSHOW\n" + kDialogs);
    QDir().mkpath(dir.Path("Themes/Default"));
    // A blank 400 by 200 bitmap is every section's dlg background, and the dialogs take its size.
    QImage(400, 200, QImage::Format_RGB32).save(dir.Path("Themes/Default/dlg.bmp"));
    for (const char* sound :
         {"clk", "boxclk", "deskclk", "hov", "beep", "gatestart", "gateok", "gatefail", "alarmg", "alarmy", "alarmr"}) {
      WriteWave(QString("Themes/Default/%1.wav").arg(sound));
    }
    // These lengths decide the alarm timers checked in RequesterLooks: 500 gives 1000, 700 gives
    // 1400, and 20000 gives the cap of 32700.
    sound.lengths[Wave("alarmg")] = 700;
    sound.lengths[Wave("alarmr")] = 500;
    sound.lengths[Wave("alarmy")] = 20000;
  }
  QString Wave(const char* name) { return dir.Path(QString("Themes/Default/%1.wav").arg(name)); }
  // The form the fake sound records a play in; mode defaults to 1, the mode every theme line here
  // gives.
  std::string Played(const char* name, int mode = 1) {
    return "play:" + Wave(name).toStdString() + ":" + std::to_string(mode);
  }
  // Counts only plays at mode 1.
  bool WasPlayed(const char* name) { return std::ranges::count(sound.calls, Played(name)) > 0; }

  // Clicks slot i of the dialog as the user would.
  static testing::DialogDriver::Action Click(int slot) {
    return [slot](DialogFrame& d) { d.HandleButton(slot); };
  }
  // Only for input boxes, since the cast is not checked: sets the field's text, then presses the
  // slot, so the dialog reads the text as the user would leave it.
  static testing::DialogDriver::Action Type(const QString& text, int slot) {
    return [text, slot](DialogFrame& d) {
      static_cast<InputBoxDialog&>(d).input->setText(text);
      d.HandleButton(slot);
    };
  }

  // Holds the queued actions and what the dialogs recorded; fixture tests share it within one test
  // only.
  testing::DialogDriver driver;
};

TEST(DialogOutline, ParsesPointsFromTheLeft) {
  // The last point read is always left out, whether or not it repeats the first: four unclosed
  // corners give three.
  EXPECT_EQ(ParseOutline("0,0:10,0:10,10:0,10"), QPolygon({{0, 0}, {10, 0}, {10, 10}}));  // a triangle
  EXPECT_EQ(ParseOutline("0,0:10,0:10,10:0,10:0,0"), QPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  EXPECT_EQ(ParseOutline(" 5 , 6:x,7:8,y9:1,1"), QPolygon({{5, 6}, {0, 7}, {8, 0}}));  // junk reads 0
  EXPECT_TRUE(ParseOutline("").isEmpty());
  EXPECT_TRUE(ParseOutline("0,0:5,5:0,0").isEmpty());  // two corners shape nothing
  QStringList many;
  for (int i = 0; i < 300; ++i) many << QString("%1,%1").arg(i);
  // The points run from 0,0 to 299,299, and reading stops after 201 of them.
  const QPolygon capped = ParseOutline(many.join(':'));
  EXPECT_EQ(capped.size(), 200);  // 201 points read, the last one left out
  EXPECT_EQ(capped.back(), QPoint(199, 199));
}

TEST_F(DialogTest, ButtonsArePackedFromSlotZeroAndTheWindowIsShaped) {
  driver.Then([&](DialogFrame& d) {
    EXPECT_EQ(d.buttons.count, 2);
    // The theme's button2 lands in slot 0 and button4 in slot 1, and each stored descriptor gains
    // a trailing comma.
    EXPECT_EQ(d.buttons.Descriptor[0], "10,150,60,30,s,sl,,clk,1,ACTIONSHUTDOWN,");
    EXPECT_EQ(d.buttons.Descriptor[1], "80,150,60,30,c,cl,,clk,1,ACTIONCLOSE,");
    EXPECT_TRUE((*d.buttonFamily)[1]->isVisible());
    // Slot 2 has no theme line, so its button stays hidden.
    EXPECT_FALSE((*d.buttonFamily)[2]->isVisible());
    EXPECT_EQ(d.size(), QSize(400, 200));
    // The dialog opens centred on the main window.
    EXPECT_EQ(d.geometry().center(), form->geometry().center());
    EXPECT_EQ(d.windowTitle(), "ORVAX Terminal");
    EXPECT_FALSE(static_cast<ShutDownDialog&>(d).movie->isVisible());  // no movie1: none, and no error
    // Slot 1 is ACTIONCLOSE; without it the dialog would stay open and the command would not
    // return.
    d.HandleButton(1);
  });
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  // The driver records the class name with its namespace.
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::ShutDownDialog"}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DialogTest, ShutdownButtonsRunTheirWordsAndTheDialogStays) {
  testing::FakeSessionService session;
  shell.services.session = &session;
  driver.Then([](DialogFrame& d) {
    // ACTIONSHUTDOWN asks the session to power off but leaves the dialog open.
    d.HandleButton(0);
    EXPECT_TRUE(d.isVisible());
    d.HandleButton(1);
  });
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  EXPECT_EQ(session.calls, std::vector<std::string>{"poweroff"});
  // Shutting down closes the background sound before the session is asked, as the session test
  // below traces.
  EXPECT_EQ(media.calls, (std::vector<std::string>{"close"}));
}

TEST_F(DialogTest, HoverCountsTheBorderAsInside) {
  driver.Then([&](DialogFrame& d) {
    const QPoint origin = d.mapToGlobal(QPoint(0, 0));
    // button2 spans 80 to 140 across and 150 to 180 down, so this point lies on its last pixel.
    screen.cursor = origin + QPoint(140, 180);  // the bottom-right corner of button2
    d.CheckHover();
    EXPECT_EQ((*d.buttonFamily)[1]->BackColor(), QColor(Qt::white));
    // A second check with the cursor unchanged keeps the highlight, and HoverEnd leaves it while
    // the cursor is still inside.
    d.CheckHover();
    d.HoverEnd();
    EXPECT_EQ((*d.buttonFamily)[1]->BackColor(), QColor(Qt::white));
    // One pixel past the right edge is outside, so HoverEnd returns the button to black.
    screen.cursor = origin + QPoint(141, 180);
    d.HoverEnd();
    EXPECT_EQ((*d.buttonFamily)[1]->BackColor(), QColor(Qt::black));
    d.HandleButton(1);
  });
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  EXPECT_EQ(std::ranges::count(sound.calls, Played("clk")), 1);  // the close click; no hover sound is set
}

TEST_F(DialogTest, RequesterLooks) {
  const struct {
    const char* name;
    Severity severity;
    Buttons buttons;
    Alarm alarm;
    int buttonCount;
    const char* alarmSound;  // "" for none
    int interval;
  } cases[] = {{"RedQuestion", Severity::Warning, Buttons::YesNo, Alarm::Sounds, 2, "alarmr", 1000},
               {"YellowQuestion", Severity::Caution, Buttons::YesNo, Alarm::Sounds, 2, "alarmy", 32700},
               {"RedNotice", Severity::Warning, Buttons::Acknowledge, Alarm::Sounds, 1, "alarmr", 1000},
               {"GreenNotice", Severity::Note, Buttons::Acknowledge, Alarm::Sounds, 1, "alarmg", 1400},
               {"SilentGreenNotice", Severity::Note, Buttons::Acknowledge, Alarm::Silent, 1, "", 0}};
  for (const auto& c : cases) {
    // Cleared per case so that WasPlayed sees only this requester's alarm.
    sound.calls.clear();
    driver.Then([&](DialogFrame& d) {
      auto& requester = static_cast<RequesterDialog&>(d);
      EXPECT_EQ(d.buttons.count, c.buttonCount) << c.name;
      EXPECT_TRUE(requester.severityMovie->isVisible()) << c.name;
      EXPECT_EQ(requester.AlarmName(), c.alarmSound) << c.name;
      // The timer runs only when the case has an alarm sound; the silent case gives interval 0.
      EXPECT_EQ(requester.alarmTimer.isActive(), c.interval > 0) << c.name;
      if (c.interval > 0) {
        EXPECT_EQ(requester.alarmTimer.interval(), c.interval) << c.name;
      }
      // The requester puts a newline ahead of the text and centres it unless the notice says
      // otherwise.
      EXPECT_EQ(requester.message->text(), "\nDelete current item?");
      EXPECT_EQ(requester.message->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
      d.HandleButton(0);
    });
    const Notice notice{.text = "Delete current item?", .severity = c.severity, .buttons = c.buttons, .alarm = c.alarm};
    EXPECT_EQ(Ask(shell, form->Commands(), notice), Answer::Confirmed) << c.name;
    // The silent case has an empty name and nothing to look for.
    if (*c.alarmSound) {
      EXPECT_TRUE(WasPlayed(c.alarmSound)) << c.name;
    }
  }
  EXPECT_EQ(RequesterDialog::AlarmInterval(40000), 40000);  // longer than the cap: repeats when it ends
}

TEST_F(DialogTest, RequesterAnswers) {
  driver.Then(Click(1));  // ACTIONCLOSE
  EXPECT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Dismissed);
  driver.Then(Click(0));  // ACTIONOK, which the dispatcher does not know: still a yes
  EXPECT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Confirmed);
}

// The confirming button is the only yes: every other way out answers no, whatever the last
// requester answered, so a delete question closed by the window manager deletes nothing.
TEST_F(DialogTest, RequesterLeftWithoutItsButtonsAnswersNo) {
  const struct {
    const char* name;
    testing::DialogDriver::Action leave;
  } ways[] = {
      {"WindowManagerClose",  // what Alt+F4 and WM_DELETE_WINDOW come to in the widget
       [](DialogFrame& d) {
         QCloseEvent close;
         QApplication::sendEvent(&d, &close);
       }},
      {"Escape",
       [](DialogFrame& d) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &escape);
       }},
  };
  // Each round first gets a yes, so a no afterwards cannot be a stale answer left from the round
  // before.
  for (const auto& way : ways) {
    driver.Then(Click(0));
    ASSERT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Confirmed);
    driver.Then(way.leave);
    EXPECT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Dismissed) << way.name;
  }

  driver.Then(Click(0));
  ASSERT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Confirmed);
  // The theme file is rewritten without a REQUESTER section, so the next question cannot open.
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\n");  // no requester in the theme
  EXPECT_EQ(Ask(shell, form->Commands(), kQuestion), Answer::Dismissed);
  // Four opened in the loop and one just above; the sixth question opened none.
  EXPECT_EQ(driver.opened.size(), 5u);  // the last one never showed
}

TEST_F(DialogTest, MissingAlarmIsSilence) {
  // With no lengths the fake reports none for alarmg, so the requester neither starts its timer
  // nor plays the alarm.
  sound.lengths.clear();
  driver.Then([](DialogFrame& d) {
    EXPECT_FALSE(static_cast<RequesterDialog&>(d).alarmTimer.isActive());
    d.HandleButton(0);
  });
  Ask(shell, form->Commands(), Notice{.text = "Gone", .alignment = TextAlignment::Left, .severity = Severity::Note});
  EXPECT_FALSE(WasPlayed("alarmg"));
}

TEST_F(DialogTest, InputBox) {
  driver.Then([](DialogFrame& d) {
    auto& box = static_cast<InputBoxDialog&>(d);
    // Masked typing shows the field in password mode, each character drawn as a hash.
    EXPECT_EQ(box.input->echoMode(), QLineEdit::Password);
    box.input->setText("abc");
    EXPECT_EQ(box.input->displayText(), "###");
    box.HandleButton(0);
  });
  // the real text, not the mask
  EXPECT_EQ(AskInput(shell, form->Commands(), {.text = "Word?", .typing = Typing::Masked}), "abc");

  driver.Then(Type("typed", 1));  // the close button drops what was typed
  EXPECT_EQ(AskInput(shell, form->Commands(), {.text = "Word?"}), std::nullopt);

  driver.Then([](DialogFrame& d) {
    auto& box = static_cast<InputBoxDialog&>(d);
    EXPECT_EQ(box.input->echoMode(), QLineEdit::Normal);
    // Return with an empty field answers "" and not nullopt, so an empty entry differs from a
    // closed box.
    QTest::keyClick(box.input, Qt::Key_Return);  // Enter in the empty field
  });
  EXPECT_EQ(AskInput(shell, form->Commands(), {.text = "Word?"}), "");
}

TEST_F(DialogTest, PasswordGate) {
  // The theme's SECURITY section names the sounds: gatestart when the box opens, gatefail for a
  // wrong entry, gateok for the right one.
  shell.Password = "Secret";
  driver.Then(Type("secret", 0));
  EXPECT_FALSE(CheckPassword(shell, form->Commands()));  // letter case counts
  EXPECT_TRUE(WasPlayed("gatestart"));
  EXPECT_TRUE(WasPlayed("gatefail"));
  driver.Then(Type("Secret", 0));
  EXPECT_TRUE(CheckPassword(shell, form->Commands()));
  EXPECT_TRUE(WasPlayed("gateok"));
  // With no password set the empty entry is the right one, so even a closed box passes.
  shell.Password = "";
  driver.Then(Type("whatever", 1));  // closing the box gives the empty entry
  EXPECT_TRUE(CheckPassword(shell, form->Commands()));
}

// The shell's own lock: the cover stays over a wrong password and a closed box, and goes at the right
// one. The password box belongs to the cover: owned by the main window it would open beneath it.
TEST_F(DialogTest, LockScreenGoesOnlyForThePassword) {
  shell.Password = "pw";
  LockScreen lock(shell, form->Commands());
  lock.Lock();
  QWidget* cover = nullptr;
  // The cover is found among the top-level windows by its object name.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "LockScreen") cover = window;
  }
  ASSERT_TRUE(lock.Locked());
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->isVisible());
  const QWidget* owner = nullptr;
  driver.Then([&](DialogFrame& box) {
    owner = box.parentWidget();
    Type("wrong", 0)(box);
  });
  // A key press on the cover opens the password box; a mouse click and Return do the same below.
  QTest::keyClick(cover, Qt::Key_Space);
  EXPECT_EQ(owner, cover);
  EXPECT_TRUE(lock.Locked());
  driver.Then(Type("pw", 1));  // closed: the empty entry
  QTest::mouseClick(cover, Qt::LeftButton);
  EXPECT_TRUE(lock.Locked());
  driver.Then(Type("pw", 0));
  QTest::keyClick(cover, Qt::Key_Return);
  EXPECT_FALSE(lock.Locked());
  // One box for each of the three attempts.
  EXPECT_EQ(driver.opened.size(), 3u);
}

TEST_F(DialogTest, SecuredButtonsAskFirst) {
  shell.Password = "pw";
  // Flag "1" secures desktop button 0, so pressing it asks for the password before its word runs.
  shell.DesktopButtons.SecFlag[0] = "1";
  driver.Then(Type("wrong", 0));
  sound.calls.clear();
  ClickButton(form->Commands(), shell.DesktopButtons, 0);
  EXPECT_FALSE(WasPlayed("deskclk"));  // refused: no click sound, no about box
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::InputBoxDialog"}));

  driver.Then(Type("pw", 0));
  // The second action is for the about box, which opens only after the right password.
  driver.Then([](DialogFrame& d) { d.accept(); });  // the theme gives the about box no buttons here
  ClickButton(form->Commands(), shell.DesktopButtons, 0);
  EXPECT_TRUE(WasPlayed("deskclk"));
  EXPECT_EQ(driver.opened.back(), "orvax::AboutDialog");
}

TEST_F(DialogTest, SecuredDialogButtonRefusedPlaysNoClick) {
  // secbutton2 secures the SHUTDOWN section's button2, which the packing puts in slot 0.
  WriteFile("user.ini", "[GENERAL]\npassword=\n[SHUTDOWN]\nsecbutton2=1\n");
  shell.Password = "pw";
  driver.Then([](DialogFrame& d) {
    d.HandleButton(0);  // button2 sits in slot 0 and is secured
    d.HandleButton(1);
  });
  // Queued after the dialog's action, yet this box opens from inside HandleButton(0) and takes
  // this next action, so the queue follows the order of opening, not of nesting.
  driver.Then(Type("nope", 0));
  sound.calls.clear();
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  // An empty list shows that ACTIONSHUTDOWN did not run, since it would first close the background
  // sound.
  EXPECT_EQ(media.calls, std::vector<std::string>{});            // ACTIONSHUTDOWN never ran
  EXPECT_EQ(std::ranges::count(sound.calls, Played("clk")), 1);  // only the close button's click
}

TEST_F(DialogTest, ChangingThePassword) {
  const struct {
    const char* label;
    std::vector<testing::DialogDriver::Action> script;
    const char* password;  // afterwards
    const char* notice;    // the requester's text, "" for none
  } cases[] = {
      {"WrongOldPassword", {Type("bad", 0), Click(0)}, "old", "ACCESS DENIED, WRONG PASSWORD"},
      {"EntriesDiffer", {Type("old", 0), Type("new1", 0), Type("new2", 0)}, "old", ""},
      {"BothClosed", {Type("old", 0), Click(1), Click(1), Click(0)}, "", "Password Changed and Saved"},
      {"Changed", {Type("old", 0), Type("AB", 0), Type("AB", 0), Click(0)}, "AB", "Password Changed and Saved"},
      // user.ini could not hold them: the password would be lost at the next start
      {"OutsideTheCodePage",
       {Type("old", 0), Type("\u017C\u00F3\u0142w", 0), Type("\u017C\u00F3\u0142w", 0), Click(0)},
       "old",
       "Password NOT Changed:\r\nit cannot hold \u017C\u0142"},
  };
  for (const auto& c : cases) {
    shell.Password = "old";
    // Every case starts from the same stored password, in the digit form the user file holds.
    WriteIni(shell, "GENERAL", "password", EncodeDigits("old"), shell.UserFile());
    driver.notices.clear();
    for (const auto& action : c.script) driver.Then(action);
    RunCommand(form->Commands(), "SECURITYPASSWORD");
    EXPECT_EQ(shell.Password, QString::fromUtf8(c.password)) << c.label;
    // The file must hold the same password as memory, so a refused change leaves both as they
    // were.
    EXPECT_EQ(DecodeDigits(ReadIni(shell, "GENERAL", "password", shell.UserFile()).value_or("")), shell.Password)
        << c.label;
    EXPECT_EQ(driver.LastNoticeText(), QString::fromUtf8(c.notice)) << c.label;
  }
  // Each character becomes its code in three decimal digits: A is 065, B is 066.
  EXPECT_EQ(EncodeDigits("AB"), "065066");
}

TEST_F(DialogTest, WaveBoxPlaysAndReturnsTheChoice) {
  driver.Then([&](DialogFrame& d) {
    auto& box = static_cast<SoundChooserDialog&>(d);
    // The header text comes from the section's headerreg line.
    EXPECT_EQ(box.header->text(), "PICK A SOUND");
    const QList<QListWidgetItem*> beep = box.soundFiles->findItems("beep.wav", Qt::MatchExactly);
    ASSERT_EQ(beep.size(), 1);
    box.soundFiles->setCurrentItem(beep[0]);
    // The choice label shows the chosen file name in capitals, and that is what the box returns.
    EXPECT_EQ(box.choice->text(), "BEEP.WAV");
    sound.calls.clear();
    box.HandleButton(0);  // ACTIONPLAYWAVE: plays, stays open
    // The button's own click sound is empty: it only stops; then the chosen sound.
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play::1", "play::1", Played("beep")}));
    box.HandleButton(1);  // WAVEBOXOK
  });
  EXPECT_EQ(form->Dialogs().ShowWaveBox(), "BEEP.WAV");

  driver.Then([](DialogFrame& d) {
    auto& box = static_cast<SoundChooserDialog&>(d);
    box.soundFiles->setCurrentRow(0);
    box.HandleButton(2);  // ACTIONCLOSE after choosing: no answer
  });
  EXPECT_EQ(form->Dialogs().ShowWaveBox(), std::nullopt);
}

// The list takes the focus as the box opens, and Qt then makes its first file the current one:
// that is no choice of the user's.
TEST_F(DialogTest, WaveBoxChoosesNothingByItself) {
  driver.Then([&](DialogFrame& d) {
    auto& box = static_cast<SoundChooserDialog&>(d);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box.soundFiles, &focus);
    EXPECT_EQ(box.choice->text(), "");
    sound.calls.clear();
    box.HandleButton(0);                                                     // ACTIONPLAYWAVE with nothing chosen
    for (const std::string& call : sound.calls) EXPECT_EQ(call, "play::1");  // the button's empty click only
    box.HandleButton(1);                                                     // WAVEBOXOK
  });
  EXPECT_EQ(form->Dialogs().ShowWaveBox(), std::nullopt);
}

// The background sound is closed before the session is asked; when nobody takes the request the
// user is told, and the sound comes back.
TEST_F(DialogTest, SessionRequestNobodyTakesIsToldAndTheBackgroundSoundComesBack) {
  WriteWave("Themes/Default/hum.wav");
  // The shell restarts with a background sound, so a refused request can be seen opening it again.
  Start("", "playbacksound=TRUE\nbacksound=hum\n" + kDialogs);
  const std::string hum = "open:" + Wave("hum").toStdString();
  testing::FakeSessionService nobodyServing;
  nobodyServing.taken = false;
  testing::FakeSessionService serving;
  const struct {
    const char* name;
    testing::FakeSessionService* session;
  } sessions[] = {{"NoSessionService", nullptr}, {"NobodyServing", &nobodyServing}, {"Serving", &serving}};
  for (const auto& s : sessions) {
    shell.services.session = s.session;
    // A notice is due when there is no session service, or when the service does not take the
    // request.
    const bool told = s.session == nullptr || !s.session->taken;
    for (const char* word : {"ACTIONSHUTDOWN", "ACTIONREBOOT", "ACTIONRELOGON"}) {
      media.calls.clear();
      driver.notices.clear();
      // The notice requester is confirmed so that the word can return.
      if (told) driver.Then([](DialogFrame& d) { d.HandleButton(0); });
      RunCommand(form->Commands(), word);
      const std::vector<Notice> expectedNotices =
          told ? std::vector<Notice>{{.text = "The session did not answer", .severity = Severity::Warning}}
               : std::vector<Notice>{};
      EXPECT_EQ(driver.notices, expectedNotices) << s.name << word;
      const std::vector<std::string> expected =
          told ? std::vector<std::string>{"close", hum, "play"} : std::vector<std::string>{"close"};
      EXPECT_EQ(media.calls, expected) << s.name << word;
      // The main window stays shown whether or not the request was taken.
      EXPECT_TRUE(form->isVisible()) << s.name << word;
    }
  }
  // The three words reach the session as poweroff, reboot and logoff.
  EXPECT_EQ(nobodyServing.calls, (std::vector<std::string>{"poweroff", "reboot", "logoff"}));
  EXPECT_EQ(serving.calls, nobodyServing.calls);
}

TEST_F(DialogTest, MissingBackgroundEndsTheProgram) {
  // The SHUTDOWN section has a button but no background, so the dialog cannot be built.
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\n[SHUTDOWN]\nbutton1=0,0,1,1,a,b,,,1,X\n");
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  EXPECT_TRUE(driver.opened.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Background not available in ini file\n" + shell.ThemeFile());
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
  // The message box is critical and names the theme file, and the program is ended with code 1.
  EXPECT_EQ(program.ends, std::vector<int>{1});
}

}  // namespace
}  // namespace orvax
