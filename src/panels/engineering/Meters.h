#pragma once
// The engineering panel's level meters: which mixer line each one shows, the frame a level shows,
// and the level a press on a meter asks for.

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

#include "mixer/BexoControl.h"
#include "panels/engineering/EngineeringKeys.h"

namespace orvax {

// Meters 0-5 are vertical level meters with the mute button of the same number; 6 and 7 are the
// horizontal bass and treble meters.
inline constexpr int kMeterCount = engineering_keys::kMeterCount;
inline constexpr int kMuteButtonCount = engineering_keys::kMuteCount;
inline constexpr std::array<bexo::Line, kMeterCount> kMeterLines = {
    bexo::Line::Master, bexo::Line::WaveOut,    bexo::Line::MidiOut, bexo::Line::Cd,
    bexo::Line::LineIn, bexo::Line::Microphone, bexo::Line::Bass,    bexo::Line::Treble};

inline constexpr bool IsVerticalMeter(int meter) { return meter < kMuteButtonCount; }

// The frame of meter `meter` for `level` percent: level / 5 in 0-19 for the vertical meters,
// level x 14 / 100 in 0-14 for the horizontal ones, the fraction dropped.
int MeterFrame(int meter, float level);

// The level a left-button press or drag at `at` (inside the meter's own coordinates) on meter
// `meter` of size `size` sets: the top of a vertical meter is 100 %, its bottom 0 %, in 19 steps;
// the left of a horizontal one 0 %, its right 100 %, in 14 steps. Nothing for a position beyond
// the meter's height (vertical) or width (horizontal), or an empty meter.
std::optional<float> MeterLevelAt(int meter, QPoint at, QSize size);

// The frame a movie of `frameCount` frames shows for `frame`: the last one when it has fewer; -1
// for a movie without frames.
inline int ShownFrame(int frame, int frameCount) { return frame < frameCount ? frame : frameCount - 1; }

}  // namespace orvax
