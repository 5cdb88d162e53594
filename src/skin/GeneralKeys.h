#pragma once
// The key names of the layout file's GENERAL and DESKTOP sections, and those every section shares:
// the shell reads them, the schema (ShellSchema) declares them and the theme generator writes them,
// all from this one list. The user's settings in user.ini take some of the same names.

namespace orvax::general_keys {

inline constexpr char kSection[] = "GENERAL";
inline constexpr char kTitle[] = "title";
inline constexpr char kPlaySounds[] = "playSounds";
inline constexpr char kUserPlaySounds[] = "playsounds";  // user.ini's spelling of the same key
inline constexpr char kPlayBackSound[] = "playbacksound";
inline constexpr char kBackSound[] = "backsound";
inline constexpr char kStartupSound[] = "startup";
inline constexpr char kPlayAnimations[] = "playAnimations";
inline constexpr char kTimeAnimations[] = "timeAnimations";
inline constexpr char kProgram[] = "program";  // the program area, where the panels open
inline constexpr char kFocusColour[] = "focuscolour";
inline constexpr char kSize[] = "size";  // the window's size, when it is not the screen's
inline constexpr char kTaskbarVisible[] = "taskbarvisible";
inline constexpr char kTaskbarHeight[] = "taskbarheight";

inline constexpr char kDesktopSection[] = "DESKTOP";
inline constexpr char kDesktopMovie[] = "desktopmovie1";
inline constexpr char kScreenSize[] = "screensize";  // where the real screen's size is written
inline constexpr int kDesktopButtonCount = 9;

// Every section that has them.
inline constexpr char kBackground[] = "background";
inline constexpr char kButton[] = "button";    // button1, button2, ...
inline constexpr char kCaption[] = "caption";  // caption1 names button1, "&" before its Alt letter

// The user's own keys beside a button's in user.ini, in the button's section: "sound"button1 holds
// the sounds that replace the theme's ("hover,click,mode"), "sec"button1 is "1" when the button
// asks for the password.
inline constexpr char kUserSounds[] = "sound";
inline constexpr char kUserSecurity[] = "sec";

}  // namespace orvax::general_keys
