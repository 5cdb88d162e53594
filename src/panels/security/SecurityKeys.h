#pragma once
// The key names of the security panel's theme section: the panel reads them, the schema
// (ShellSchema) declares them and the theme generator writes them, all from this one list. The
// section also holds the password gate's sounds (dialog_keys) and the shared background and
// buttons (general_keys).

#include "dialogs/DialogKeys.h"

namespace orvax::security_keys {

inline constexpr const char* kSection = dialog_keys::kGateSection;
inline constexpr char kMovie[] = "movie";  // movie1, movie2
inline constexpr int kMovieCount = 2;
inline constexpr int kButtonCount = 10;
inline constexpr char kEditorButton[] = "special";  // special1 .. special9: the settings editor's keys
inline constexpr int kEditorButtonCount = 9;
inline constexpr char kOverview[] = "overview";  // the list of every button and the general settings
inline constexpr char kLabel[] = "label";        // label1 .. label6: the chosen entry's settings

}  // namespace orvax::security_keys
