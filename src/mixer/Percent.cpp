#include "Percent.h"

#include <cmath>

namespace bexo {

float PercentOf(long raw, long min, long max) {
  if (max == min) return 0.0f;
  return static_cast<float>(static_cast<double>(raw - min) / static_cast<double>(max - min) * 100.0);
}

long RawOf(float percent, long min, long max) {
  if (max == min) return min;
  // The default rounding mode rounds halves to even.
  return std::lrint(static_cast<double>(min) + static_cast<double>(percent) / 100.0 * static_cast<double>(max - min));
}

}  // namespace bexo
