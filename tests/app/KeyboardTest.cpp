// Every button can be reached from the keyboard: Tab moves the focus over the buttons on show,
// Enter or Space clicks as the mouse does, Escape hides the panel, step buttons repeat while held.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "commands/Dispatcher.h"
#include "dialogs/InputBoxDialog.h"
#include "dialogs/RequesterDialog.h"
#include "support/DialogDriver.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

const std::string kTheme =
    "button1=0,100,80,20,b,bl,,,1,PADDSHOW\nbutton2=0,130,80,20,b,bl,,,1,X\nbutton3=0,160,80,20,b,bl,,,1,X\n"
    "caption2=&Close\n"
    "[PADD]\nbackground=paddback\nbutton1=10,440,60,20,a,al,,,1,X\nbutton2=80,440,60,20,a,al,,,1,EXPLORERHIDE\n"
    "[REQUESTER]\nbackground=dlg\nbutton1=20,150,80,30,yes,yeslit,,,1,ACTIONOK\n"
    "button2=120,150,80,30,no,nolit,,,1,ACTIONCLOSE\n"
    "[INPUTBOX]\nbackground=dlg\ninput1=20,100,300,24,DejaVu Sans,11,255255255,000000000\n"
    "button1=20,150,80,30,ok,oklit,,,1,ACTIONOK\nbutton2=120,150,80,30,no,nolit,,,1,ACTIONCLOSE\n"
    "[SHUTDOWN]\nbackground=dlg\nbutton1=20,20,80,30,off,offlit,,,1,ACTIONRELOGON\n"
    "button2=20,60,80,30,sd,sdlit,,,1,ACTIONSHUTDOWN\nbutton4=20,100,80,30,cl,cllit,,,1,ACTIONCLOSE\n";

class KeyboardTest : public testing::StartedShell {
 protected:
  void SetUp() override {
    Start(kTheme);
    QDir().mkpath(dir.Path("Themes/Default"));
    QImage(400, 200, QImage::Format_RGB32).save(dir.Path("Themes/Default/dlg.bmp"));
    QApplication::setActiveWindow(form.get());
  }
  void Key(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form.get(), key);
  }
  PictureBox* Desktop(int i) { return (*form->desktopButtons)[i]; }
  PictureBox* Panel(int i) { return (*form->Area().panelButtons)[i]; }

  testing::DialogDriver driver;
};

TEST_F(KeyboardTest, TabVisitsTheButtonsOnShowInTheirFamiliesOrder) {
  RunCommand(form->Commands(), "PADDSHOW");
  const std::vector<QWidget*> expected = {Desktop(0), Desktop(1), Desktop(2), Panel(0), Panel(1), Desktop(0)};
  std::vector<QWidget*> visited;
  for (size_t i = 0; i < expected.size(); ++i) {
    Key(Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Panel(1));
}

TEST_F(KeyboardTest, EnterClicksTheFocusedButtonThroughThePasswordGate) {
  shell.DesktopButtons.SecFlag[0] = "1";
  const struct {
    const char* typed;
    const char* panel;
  } cases[] = {{"wrong", ""}, {"pw", "PADD"}};
  for (const auto& c : cases) {
    driver.Then([&](DialogFrame& d) {
      static_cast<InputBoxDialog&>(d).input->setText(c.typed);
      d.HandleButton(0);
    });
    QApplication::setActiveWindow(form.get());
    Desktop(0)->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(ShownPanelName(), c.panel) << c.typed;
  }
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::InputBoxDialog", "orvax::InputBoxDialog"}));
}

TEST_F(KeyboardTest, EscapeHidesThePanelOnShow) {
  RunCommand(form->Commands(), "PADDSHOW");
  Panel(0)->setFocus();
  Key(Qt::Key_Escape);
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(form->Area().panelBackground->isVisible());
}

// The desktop's second key is captioned "&Close"; the organizer's own Close key takes C by its name.
TEST_F(KeyboardTest, AltAndALetterClicksTheKeyOnShowThatCarriesIt) {
  EXPECT_EQ(Desktop(0)->accessibleName(), "Organizer");
  EXPECT_EQ(Desktop(1)->accessibleName(), "Close");
  EXPECT_EQ(Desktop(0)->Accelerator(), QKeySequence(Qt::ALT | Qt::Key_O));
  Desktop(2)->setFocus();
  QTest::keyClick(Desktop(2), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(ShownPanelName(), "PADD");
  // Both keys called Close are on show: the panel's, nested deeper, takes the letter.
  QTest::keyClick(Desktop(2), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(Panel(1)->isVisible());
}

TEST_F(KeyboardTest, InARequesterTabVisitsItsButtonsAndEnterAnswersTheFirst) {
  std::vector<QWidget*> visited;
  std::vector<QWidget*> buttons;
  driver.Then([&](DialogFrame& d) {
    buttons = {(*d.buttonFamily)[0], (*d.buttonFamily)[1], (*d.buttonFamily)[0]};
    QApplication::setActiveWindow(&d);
    d.setFocus();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget());
    }
    d.setFocus();
    QTest::keyClick(&d, Qt::Key_Return);
  });
  EXPECT_EQ(
      Ask(shell, form->Commands(), Notice{.text = "Really?", .severity = Severity::Caution, .buttons = Buttons::YesNo}),
      Answer::Confirmed);
  EXPECT_EQ(visited, buttons);
}

// A dialog whose buttons end the session or delete opens on its harmless button, so Enter there
// does no harm.
TEST_F(KeyboardTest, DialogsThatEndOrDeleteOpenOnTheHarmlessButton) {
  QWidget* focused = nullptr;
  QWidget* harmless = nullptr;
  const auto pressEnter = [&](DialogFrame& d) {
    focused = d.focusWidget();
    harmless = (*d.buttonFamily)[d.buttons.count - 1];  // the close button comes last in both
    QTest::keyClick(d.focusWidget() != nullptr ? d.focusWidget() : &d, Qt::Key_Return);
  };
  driver.Then(pressEnter);
  RunCommand(form->Commands(), "SHUTDOWNSHOW");
  EXPECT_EQ(focused, harmless);
  EXPECT_EQ(driver.opened.size(), 1u);  // no session request, so no requester telling it failed

  driver.Then(pressEnter);
  EXPECT_EQ(
      Ask(shell, form->Commands(), Notice{.text = "Delete?", .severity = Severity::Caution, .buttons = Buttons::YesNo}),
      Answer::Dismissed);
  EXPECT_EQ(focused, harmless);
}

// The Enter that closed one dialog is let go in the next: that release answers nothing.
TEST_F(KeyboardTest, ADialogIgnoresTheReleaseOfAKeyPressedBeforeItOpened) {
  const auto releaseEnter = [](QWidget* target) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  };
  bool stayed = false;
  driver.Then([&](DialogFrame& d) {
    (*d.buttonFamily)[0]->setFocus();
    releaseEnter((*d.buttonFamily)[0]);
    stayed = d.isVisible();
    d.reject();
  });
  EXPECT_EQ(Ask(shell, form->Commands(), Notice{.text = "Error Writing Key"}), Answer::Dismissed);
  EXPECT_TRUE(stayed);

  driver.Then([&](DialogFrame& d) {
    auto& box = static_cast<InputBoxDialog&>(d);
    box.input->setText("typed");
    releaseEnter(box.input);
    stayed = d.isVisible();
    QTest::keyClick(box.input, Qt::Key_Return);  // pressed and let go in the box: it ends
  });
  EXPECT_EQ(AskInput(shell, form->Commands(), {.text = "Word?"}), "typed");
  EXPECT_TRUE(stayed);
}

TEST(PictureBoxKeys, StepButtonsRepeatWhileHeldOthersClickOnce) {
  for (const bool repeat : {true, false}) {
    PictureBox box;
    box.resize(20, 20);
    box.SetAutoRepeat(repeat);
    int clicks = 0;
    QObject::connect(&box, &PictureBox::clicked, [&] { ++clicks; });
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(PictureBox::kRepeatDelayMs + 3 * PictureBox::kRepeatIntervalMs);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    if (repeat) {
      EXPECT_GE(clicks, 2);  // at the press, then again while held
    } else {
      EXPECT_EQ(clicks, 1);
    }
  }
}

}  // namespace
}  // namespace orvax
