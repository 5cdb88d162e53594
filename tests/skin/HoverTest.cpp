// Buttons light up under the pointer and go back to normal once it has left.

#include <gtest/gtest.h>

#include "AviWriter.h"
#include "skin/Hover.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

class HoverTest : public testing::StartedShell {
 protected:
  void SetUp() override {
    // Two overlapping buttons and one apart; the window's top-left corner is at (10,20).
    Start(
        "button1=100,100,50,20,one,onelit,beep,click,1,X\n"
        "button2=120,110,50,20,two,twolit,boop,click,1,X\n"
        "button3=300,300,50,20,three,threelit,,click,1,X\n");
    WriteWave("Themes/Default/beep.wav");
    WriteWave("Themes/Default/boop.wav");
  }
  // The pointer at window coordinates.
  void PointAt(int x, int y) { screen.cursor = QPoint(10 + x, 20 + y); }
  void MouseEvent() {
    for (ButtonFamily* family : form->HoverFamilies()) family->TrackHover();
  }
  void Tick() {
    for (ButtonFamily* family : form->HoverFamilies()) family->TrackLeave();
  }
  QString Shown(int i) { return QFileInfo((*form->desktopButtons)[i]->PictureFile()).fileName(); }
  bool Lit(int i) { return (*form->desktopButtons)[i]->BackColor() == QColor(Qt::white); }
  std::string Played(const char* name) {
    return "play:" + dir.Path(QString("Themes/Default/") + name + ".wav").toStdString() + ":1";
  }
};

TEST_F(HoverTest, EnteringLightsOnceAndLeavingRestoresAtTheNextTick) {
  PointAt(110, 105);
  MouseEvent();
  EXPECT_TRUE(Lit(0));
  EXPECT_EQ(Shown(0), "onelit.bmp");
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"play::1", Played("beep")}));

  PointAt(112, 106);  // moves inside do nothing more
  MouseEvent();
  Tick();
  EXPECT_TRUE(Lit(0));
  EXPECT_EQ(sound.calls.size(), 2u);

  PointAt(500, 500);  // gone, with no mouse event over the window
  Tick();
  EXPECT_FALSE(Lit(0));
  EXPECT_EQ((*form->desktopButtons)[0]->BackColor(), QColor(Qt::black));
  EXPECT_EQ(Shown(0), "one.bmp");
  EXPECT_EQ(sound.calls.size(), 2u);  // leaving is silent
}

TEST_F(HoverTest, EdgesLightNothingAndKeepWhatIsLit) {
  PointAt(100, 105);  // on the left edge
  MouseEvent();
  EXPECT_FALSE(Lit(0));
  PointAt(101, 105);
  MouseEvent();
  ASSERT_TRUE(Lit(0));
  PointAt(150, 120);  // the bottom-right corner still counts as over it
  Tick();
  EXPECT_TRUE(Lit(0));
  PointAt(151, 120);
  Tick();
  EXPECT_FALSE(Lit(0));
}

TEST_F(HoverTest, OverlappingButtonsBothLight) {
  PointAt(130, 115);
  MouseEvent();
  EXPECT_TRUE(Lit(0));
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(2));
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"play::1", Played("beep"), "play::1", Played("boop")}));
}

TEST_F(HoverTest, AFreshButtonTurnsNormalAtTheFirstTick) {
  EXPECT_NE((*form->desktopButtons)[2]->BackColor(), QColor(Qt::black));
  Tick();
  EXPECT_EQ((*form->desktopButtons)[2]->BackColor(), QColor(Qt::black));
  EXPECT_EQ(Shown(2), "three.bmp");
}

TEST_F(HoverTest, AnimatedButtonsPlayWhileThePointerIsOverThem) {
  QDir().mkpath(dir.Path("movies"));
  std::vector<QImage> images(3, QImage(20, 20, QImage::Format_RGB32));
  ASSERT_TRUE(WriteAviFile(dir.Path("movies/m.avi"), images, 10));
  // Panel coordinates: the program area sits at (100,50) of the window once it is in.
  form->Area().panelBackground->move(100, 50);
  form->Area().panelBackground->show();
  for (int k = 0; k < 3; ++k) {
    MovieControl& button = *form->Area().animatedButtons[k];
    ASSERT_TRUE(button.Open(dir.Path("movies/m.avi")));
    button.setGeometry(10 + 40 * k, 10, 30, 30);
    button.show();
  }
  form->Area().animatedButtonStates = {0, 1, 7, 0, 0, 0};
  const auto pointAt = [&](int x, int y) { screen.cursor = QPoint(10 + 100 + x, 20 + 50 + y); };

  pointAt(20, 20);  // over button 0
  form->TrackHoverAll();
  EXPECT_EQ(form->Area().animatedButtonStates[0], 2);
  EXPECT_TRUE(form->Area().animatedButtons[0]->IsPlaying());
  pointAt(60, 20);  // over button 1, which its panel holds
  form->TrackHoverAll();
  form->TrackLeaveAll();
  EXPECT_EQ(form->Area().animatedButtonStates[1], 1);
  EXPECT_EQ(form->Area().animatedButtonStates[0], 0);
  EXPECT_FALSE(form->Area().animatedButtons[0]->IsPlaying());
  EXPECT_EQ(form->Area().animatedButtons[0]->CurrentFrame(), 0);
  pointAt(100, 20);  // over button 2, whose odd state counts as not lit
  form->TrackHoverAll();
  EXPECT_EQ(form->Area().animatedButtonStates[2], 2);
}

TEST_F(HoverTest, HiddenButtonsNeitherLightNorSound) {
  (*form->desktopButtons)[2]->hide();
  PointAt(320, 310);
  MouseEvent();
  EXPECT_FALSE(Lit(2));
  EXPECT_EQ(Shown(2), "three.bmp");
  EXPECT_TRUE(sound.calls.empty());
}

}  // namespace
}  // namespace orvax
