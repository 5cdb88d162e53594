#pragma once
// The database panel's theme section and data folders: the panel reads them, the theme generator
// writes them (with its sample database) and its tests check them, all from this one list.

#include <array>

namespace orvax::database_keys {

inline constexpr char kSection[] = "DATABASE";

inline constexpr char kBackground[] = "background";
inline constexpr char kButton[] = "button";  // button1 .. button11
inline constexpr int kButtonCount = 11;
inline constexpr char kText[] = "text1";           // the entry's text
inline constexpr char kStartPicture[] = "image1";  // the still picture, and the one shown at start
inline constexpr char kEntryMovie[] = "movie1";    // where the entry's picture goes
inline constexpr char kDecorMovie[] = "movie2";    // a decorative animation
inline constexpr char kList[] = "listbox1";        // the result list; its word runs on a click
inline constexpr char kInput[] = "input1";         // the search field; its word runs on Enter
inline constexpr char kMeter[] = "meter1";         // the search's progress
inline constexpr char kSoundFound[] = "soundsearchfound";
inline constexpr char kSoundNone[] = "soundsearchnone";

// The data: program directory + kFolder + "/" + a category, each a folder of ".txt" entries with
// their ".gif", ".bmp" (or ".png") and ".wav" companions. Names are matched without regard to case.
inline constexpr char kFolder[] = "database";
inline constexpr int kCategoryCount = 8;
inline constexpr std::array<const char*, kCategoryCount> kCategories = {
    "federation", "galaxy", "missions", "personal", "ships", "technology", "uniforms", "xenology"};

}  // namespace orvax::database_keys
