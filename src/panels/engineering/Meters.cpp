/*
 * Converts a meter's level in percent to the frame its movie shows, and a press position on a
 * meter back to a level in whole steps. For a vertical meter, a level set from a press shows the
 * frame of its own step: step 14 is 14 × 100 / 19 = 73.68 %, and 73.68 / 5 = 14.7 is cut to frame
 * 14.
 */
#include "panels/engineering/Meters.h"

#include <algorithm>
#include <cmath>

namespace orvax {
namespace {

constexpr int kLevelSteps = 19;
constexpr int kToneSteps = 14;

}  // namespace

int MeterFrame(int meter, float level) {
  if (IsVerticalMeter(meter)) return std::clamp(int(level / 5.0f), 0, kLevelSteps);
  return std::clamp(int(level * kToneSteps / 100.0f), 0, kToneSteps);
}

std::optional<float> MeterLevelAt(int meter, QPoint at, QSize size) {
  if (IsVerticalMeter(meter)) {
    if (size.height() <= 0 || at.y() < 0 || at.y() > size.height()) return std::nullopt;
    // The y axis runs downward, so the step is counted from the bottom. On a 100-pixel meter, y =
    // 25 gives 19 − 4.75 = 14.25, which rounds to step 14.
    const double step = std::nearbyint(kLevelSteps - double(at.y()) * kLevelSteps / size.height());
    return float(std::clamp(step, 0.0, double(kLevelSteps)) * 100.0 / kLevelSteps);
  }
  if (size.width() <= 0 || at.x() < 0 || at.x() > size.width()) return std::nullopt;
  const double step = std::nearbyint(double(at.x()) * kToneSteps / size.width());
  return float(std::clamp(step, 0.0, double(kToneSteps)) * 100.0 / kToneSteps);
}

}  // namespace orvax
