#pragma once
// The keys of startup.ini and user.ini that the shell reads and writes as it starts, and the key of
// a theme's index file. The panels' own settings in user.ini are named in their owners' lists, the
// theme's settings that user.ini overrides in skin/GeneralKeys.h.

namespace orvax::startup_keys {

// The section of startup.ini, of user.ini and of a theme's index file.
inline constexpr char kSection[] = "GENERAL";

// startup.ini
inline constexpr char kProgramDir[] = "programdir";
inline constexpr char kTheme[] = "theme";           // the theme's name: Themes/<theme>.ini is its index
inline constexpr char kDefaultTheme[] = "Default";  // the theme when none is named
inline constexpr char kScreen[] = "screen";         // WIDTHxHEIGHT standing in for the screen, or "fit"

// user.ini
inline constexpr char kPassword[] = "password";  // digit-coded

// A theme's index file
inline constexpr char kThemeFolder[] = "dir";  // the folder of its pictures and sounds

}  // namespace orvax::startup_keys
