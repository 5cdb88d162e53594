#pragma once
// The key names of the dialogs' theme sections and of the password gate's sounds: the dialogs
// read them, the schema (ShellSchema) declares them and the theme generator writes them, all from
// this one list. Every dialog has the shared background and buttons (general_keys) and its layout.

namespace orvax::dialog_keys {

inline constexpr char kLayout[] = "layout";  // the outline "x,y:x,y:..." that shapes the dialog

inline constexpr char kRequesterSection[] = "REQUESTER";
inline constexpr char kSignalGreen[] = "moviegreen";    // a note
inline constexpr char kSignalYellow[] = "movieyellow";  // a caution
inline constexpr char kSignalRed[] = "moviered";        // a warning
inline constexpr char kRequesterText[] = "label1";

inline constexpr char kInputBoxSection[] = "INPUTBOX";
inline constexpr char kInputBoxText[] = "label1";
inline constexpr char kInputBoxEntry[] = "input1";

inline constexpr char kWaveBoxSection[] = "WAVEBOX";
inline constexpr char kWaveBoxHeader[] = "headerreg";  // the text of the box's header
inline constexpr char kWaveBoxFiles[] = "file";
inline constexpr char kWaveBoxChoice[] = "label1";  // the sound chosen
inline constexpr char kWaveBoxHeading[] = "label2";

inline constexpr char kShutDownSection[] = "SHUTDOWN";
inline constexpr char kShutDownMovie[] = "movie1";

inline constexpr char kAboutSection[] = "ABOUT";

// The password gate's sounds, in the security panel's section.
inline constexpr char kGateSection[] = "SECURITY";
inline constexpr char kGateStart[] = "inputstart";
inline constexpr char kGateRight[] = "inputok";
inline constexpr char kGateWrong[] = "inputfail";

}  // namespace orvax::dialog_keys
