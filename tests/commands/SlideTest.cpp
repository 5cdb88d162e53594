// The program area slides in and out in 100-pixel steps.

#include <gtest/gtest.h>

#include <set>

#include "commands/ProgramArea.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

// Notes the places a widget takes while it is visible: those are the ones drawn.
class MoveWatcher : public QObject {
 public:
  // Records x only for moves made while the widget is visible, and returns false so the move still
  // reaches the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Move && widget->isVisible()) seen.insert(widget->x());
    return false;
  }
  std::set<int> seen;
};

class SlideTest : public testing::StartedShell {
 protected:
  void Slide(bool animate) {
    // Starts with no buttons; the second argument turns animations on with timeAnimations=0, or
    // leaves the settings empty.
    Start("", animate ? "playAnimations=true\ntimeAnimations=0\n" : "");
    form->Area().panelBackground->installEventFilter(&watcher);
    form->Area().SlideIn();
    EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100, 50));
    EXPECT_TRUE(form->Area().panelBackground->isVisible());
    form->Area().SlideOut();
    // Sliding out ends 900 pixels right of the resting x of 100, nine steps of 100.
    EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100 + 900, 50));
    EXPECT_FALSE(form->Area().panelBackground->isVisible());
  }
  MoveWatcher watcher;
};

// The window is 800 pixels (12,000 twips) wide: 8 steps fit, 9 are made.
TEST_F(SlideTest, WithAnimationsEveryStepIsSeen) {
  Slide(true);
  // Every x from 100 to 1000 in steps of 100 must have been drawn, both going in and coming out.
  for (int step = 0; step <= 9; ++step) EXPECT_TRUE(watcher.seen.contains(100 + step * 100)) << step;
}

TEST_F(SlideTest, WithoutAnimationsNoPositionInBetweenIsDrawn) {
  Slide(false);
  // Without animations, only the resting x of 100 is seen while visible; every other move happens
  // while the background is hidden.
  EXPECT_TRUE(std::ranges::all_of(watcher.seen, [](int x) { return x == 100; }));
}

// A started shell already has the area out, so this SlideOut is the second one and must leave it
// hidden past the right edge.
TEST_F(SlideTest, HidingTwiceStaysOut) {
  Start("");
  form->Area().SlideOut();
  EXPECT_GE(form->Area().panelBackground->x(), form->width());
  EXPECT_FALSE(form->Area().panelBackground->isVisible());
}

TEST(SlidePauseTest, ThemeValuesAreKeptWithinASanePause) {
  // The theme value is clamped to the range 0 to 200, for example -5 becomes 0 and 201 becomes
  // 200.
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {150, 150}, {200, 200}, {201, 200}, {99999, 200}};
  for (const auto& [theme, pause] : cases) EXPECT_EQ(SlidePause(theme), pause) << theme;
}

TEST_F(SlideTest, AnimatedSlideServesTheEventLoopBetweenSteps) {
  Start("", "playAnimations=true\ntimeAnimations=1\n");
  bool served = false;
  // The zero-delay timer can fire only if SlideIn processes pending events between its steps.
  QTimer::singleShot(0, [&] { served = true; });
  form->Area().SlideIn();
  EXPECT_TRUE(served);
}

}  // namespace
}  // namespace orvax
