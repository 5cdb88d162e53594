#pragma once
// The engineering panel's theme section: the panel reads it, the theme generator writes it and its
// tests check it, all from this one list.

namespace orvax::engineering_keys {

inline constexpr char kSection[] = "ENGINEERING";

inline constexpr char kBackground[] = "background";
inline constexpr char kButton[] = "button";  // button1 .. button20
inline constexpr int kButtonCount = 20;
inline constexpr char kText[] = "text1";  // the system report
inline constexpr char kMovie1[] = "movie1";
inline constexpr char kMovie2[] = "movie2";
inline constexpr char kMeter[] = "audiolevel";  // audiolevel1 .. audiolevel8
inline constexpr int kMeterCount = 8;
inline constexpr char kMute[] = "audiomute";  // audiomute1 .. audiomute6
inline constexpr int kMuteCount = 6;

// The frames a meter's and a mute button's movie are drawn with.
inline constexpr int kLevelFrames = 20;  // meters 1 to 6, vertical
inline constexpr int kToneFrames = 15;   // meters 7 and 8 (bass, treble), horizontal
inline constexpr int kMuteFrames = 2;    // 0 sounding, 1 muted

}  // namespace orvax::engineering_keys
