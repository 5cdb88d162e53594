// The meters' rules: the frame a level shows and the level a press sets.

#include <gtest/gtest.h>

#include "panels/engineering/Meters.h"

namespace orvax {
namespace {

// Meter indexes as the panel numbers them: master is the first, bass is audiolevel7.
constexpr int kMaster = 0;
constexpr int kBass = 6;

// Master's cases fit 5 per frame, rounded down and capped at 0..19, so 4.9 gives 0 and 5 gives 1.
// Bass fits 14 frames over 100, so 7.1 gives 0 and 7.2 gives 1. Meter 5 scales like master and
// meter 7 like bass.
TEST(Meters, FramesFromLevels) {
  const struct {
    int meter;
    float level;
    int frame;
  } cases[] = {{kMaster, 0, 0},      {kMaster, 4.9f, 0}, {kMaster, 5, 1},  {kMaster, 50, 10},
               {kMaster, 99.9f, 19}, {kMaster, 100, 19}, {kMaster, -3, 0}, {kMaster, 250, 19},
               {kBass, 0, 0},        {kBass, 7.1f, 0},   {kBass, 7.2f, 1}, {kBass, 50, 7},
               {kBass, 100, 14},     {kBass, 140, 14},   {5, 100, 19},     {7, 100, 14}};
  for (const auto& c : cases) EXPECT_EQ(MeterFrame(c.meter, c.level), c.frame) << c.meter << " at " << c.level;
}

// A level is 19 steps from bottom to top, rounded. y 4 is 0.4 of a step from the top and rounds to
// full, while y 186 rounds to empty. Points past either edge give no level.
TEST(Meters, PressesOnAVerticalMeterSetLevelsTopFullBottomEmpty) {
  const QSize size(30, 190);
  const struct {
    int y;
    std::optional<float> level;
  } cases[] = {{0, 100.0f}, {190, 0.0f}, {95, 100.0f * 10 / 19},  // 9.5 steps rounds to the even 10
               {4, 100.0f}, {186, 0.0f}, {-1, std::nullopt},     {191, std::nullopt}};
  for (const auto& c : cases) {
    const std::optional<float> level = MeterLevelAt(kMaster, {15, c.y}, size);
    ASSERT_EQ(level.has_value(), c.level.has_value()) << c.y;
    if (level) {
      EXPECT_FLOAT_EQ(*level, *c.level) << c.y;
    }
  }
  // A zero-height meter gives no level.
  EXPECT_EQ(MeterLevelAt(kMaster, {500, 0}, size), 100.0f) << "only the height counts on a vertical meter";
  EXPECT_EQ(MeterLevelAt(kMaster, {15, 0}, QSize(30, 0)), std::nullopt) << "an empty meter";
}

// Bass has 14 steps across: x 12 is 1.2 steps, which rounds to 1 and gives 100/14. x 70 is 7
// steps, giving 50.
TEST(Meters, PressesOnAHorizontalMeterSetLevelsLeftEmptyRightFull) {
  const QSize size(140, 16);
  const struct {
    int x;
    std::optional<float> level;
  } cases[] = {{0, 0.0f}, {140, 100.0f}, {70, 50.0f}, {12, 100.0f / 14}, {-1, std::nullopt}, {141, std::nullopt}};
  for (const auto& c : cases) {
    const std::optional<float> level = MeterLevelAt(kBass, {c.x, 8}, size);
    ASSERT_EQ(level.has_value(), c.level.has_value()) << c.x;
    if (level) {
      EXPECT_FLOAT_EQ(*level, *c.level) << c.x;
    }
  }
  EXPECT_EQ(MeterLevelAt(kBass, {70, -40}, size), 50.0f) << "only the width counts on a horizontal meter";
}

// The asked frame, or the movie's last one when it has fewer; a movie with no frames gives -1.
TEST(Meters, AShortMovieShowsItsLastFrame) {
  EXPECT_EQ(ShownFrame(5, 20), 5);
  EXPECT_EQ(ShownFrame(19, 10), 9);
  EXPECT_EQ(ShownFrame(1, 1), 0);
  EXPECT_EQ(ShownFrame(0, 0), -1);
}

}  // namespace
}  // namespace orvax
