#pragma once
// The arithmetic between a control's raw values and the percent the container sees.

namespace bexo {

// (raw - min) / (max - min) * 100; 0 when min equals max.
float PercentOf(long raw, long min, long max);
// min + percent / 100 * (max - min), rounded to the nearest integer, halves to even; min when min
// equals max.
long RawOf(float percent, long min, long max);
// True exactly when 0 <= level <= 100 (false for NaN).
inline bool IsPercent(float level) { return level >= 0.0f && level <= 100.0f; }

}  // namespace bexo
