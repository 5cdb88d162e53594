/*
 * Checks the conversions between raw mixer values and percents of a control's range, and the 0 to
 * 100 check that guards writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mixer/Percent.h"

namespace bexo {
namespace {

struct PercentCase {
  long raw, min, max;
  float percent;
};

TEST(MixerPercent, ReadsRawValuesAsPercentOfTheRange) {
  // 32768 / 65535 × 100 is 50.00076, and 0 is halfway between -20 and 20.
  const PercentCase cases[] = {
      {32768, 0, 65535, 50.00076f},  // a little over half
      {0, 0, 31, 0.0f},
      {31, 0, 31, 100.0f},
      {0, -20, 20, 50.0f},
      {5, 5, 5, 0.0f},  // no range: no division by zero
  };
  for (const PercentCase& c : cases)
    EXPECT_NEAR(PercentOf(c.raw, c.min, c.max), c.percent, 1e-4) << c.raw << " of " << c.min << "-" << c.max;
}

TEST(MixerPercent, WritesPercentAsRawRoundingHalvesToEven) {
  // Halves go to the even neighbour: 15.5 up to 16, 14.5 down to 14, 32767.5 up to 32768.
  const PercentCase cases[] = {
      {32768, 0, 65535, 50.0f},  // 32767.5
      {16, 0, 31, 50.0f},        // 15.5
      {14, 0, 29, 50.0f},        // 14.5
      {31, 0, 31, 100.0f},      {0, 0, 31, 0.0f}, {-20, -20, 20, 0.0f},
      {0, -20, 20, 50.0f},      {5, 5, 5, 70.0f},  // no range: the minimum
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(RawOf(c.percent, c.min, c.max), c.raw) << c.percent << " % of " << c.min << "-" << c.max;
}

TEST(MixerPercent, WithinRangeIsZeroToHundredInclusive) {
  const struct {
    float level;
    bool within;
  } cases[] = {{0.0f, true},    {100.0f, true}, {50.0f, true},
               {100.5f, false}, {-0.1f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
  // NaN fails every comparison, so it is not a percent.
  for (const auto& c : cases) EXPECT_EQ(IsPercent(c.level), c.within) << c.level;
}

}  // namespace
}  // namespace bexo
