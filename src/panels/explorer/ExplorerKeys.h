#pragma once
// The explorer's theme sections: the panel reads them, the theme generator writes them and its
// tests check them, all from this one list.

namespace orvax::explorer_keys {

inline constexpr char kSection[] = "EXPLORER";
inline constexpr char kBackground[] = "background";
inline constexpr char kDriveX[] = "driveX";
inline constexpr char kDriveY[] = "driveY";
inline constexpr char kDriveDirection[] = "drivedir";  // LEFT, UP, DOWN, anything else RIGHT
inline constexpr char kRunSound[] = "runprog";
inline constexpr char kButton[] = "button";  // button1 .. button20
inline constexpr int kButtonCount = 20;
inline constexpr char kDrive[] = "drive";  // drive01 (A:) .. drive26 (Z:)
inline constexpr int kDriveCount = 26;
inline constexpr char kPathLabel[] = "label1";
inline constexpr char kFileList[] = "listview1";
inline constexpr char kCargoList[] = "listview2";

// user.ini [EXPLORER]
inline constexpr char kLastDir[] = "lastdir";
inline constexpr char kSoundDrive[] = "sounddrive";  // + two digits
inline constexpr char kSecDrive[] = "secdrive";      // + two digits

// The drag dialog: the frame's background, layout and buttons, and its two labels.
inline constexpr char kDragSection[] = "EXPLORERDRAG";
inline constexpr char kDragSource[] = "label1";
inline constexpr char kDragDestination[] = "label2";

}  // namespace orvax::explorer_keys
