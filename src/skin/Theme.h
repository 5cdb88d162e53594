#pragma once
// Theme files and the loading of a screen's buttons, the same for every screen.

#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "shell/ButtonTable.h"
#include "skin/ElementRecord.h"

namespace orvax {

class Shell;
class MultiLineList;

// The screens the layout files are made for: a theme has one layout file per width, at least for
// these three.
inline constexpr std::array<QSize, 3> kLayoutScreens = {QSize(800, 600), QSize(1024, 768), QSize(1152, 864)};
// Wide screens a theme may carry layouts for besides; a fitted screen takes them where they are.
inline constexpr std::array<QSize, 3> kWideLayoutScreens = {QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)};

// The theme that startup.ini's GENERAL "theme" names. Older set-ups named the layout file itself
// ("Default1024"), which means the theme "Default".
QString ThemeNamed(const QString& setting);

// Theme values come from the layout file, user values from user.ini, both read as ReadIni reads.
std::optional<QString> ThemeValue(Shell& shell, const QString& section, const QString& key);
std::optional<QString> UserValue(Shell& shell, const QString& section, const QString& key);
// A theme key holding an element line; absent or malformed lines are nothing.
std::optional<ElementRecord> ThemeElement(Shell& shell, const QString& section, const QString& key);

// The outline of the button that has the keyboard focus: GENERAL "focuscolour" (RRRGGGBBB) of the
// layout, white when the theme has none. A section's own "focuscolour" outlines its keys in its
// accent; without one its keys take the GENERAL colour.
QColor FocusColour(Shell& shell);
QColor FocusColour(Shell& shell, const QString& section);

// What to tell when a screen has no background: `message` and the layout file's full path when the
// file is there and only lacks the key; otherwise that the layout file is missing, naming it.
QString MissingBackgroundMessage(const Shell& shell, const QString& message);

// A screen without its background cannot be drawn: says so (critical, titled AppTitle) and ends
// the program.
void EndWithoutBackground(Shell& shell, const QString& message);

// Files of the theme folder, found without regard to letter case.
QString ThemePicture(const Shell& shell, const QString& name);    // as ResolvePicture finds it
QString ThemeAnimation(const Shell& shell, const QString& name);  // .gif
QString ThemeMovie(const Shell& shell, const QString& name);      // .avi
// .wav; sound names come from user.ini too, so a name that is not a plain file name (IsPlainFileName)
// finds no file at all rather than one outside the theme folder.
QString ThemeSound(const Shell& shell, const QString& name);
// No path separator and no "..": a name that stays inside its folder.
bool IsPlainFileName(const QString& name);

// The user's "soundbutton"N value "hover,click,mode" replaces the hover sound, click sound and sound mode; with fewer
// parts the theme's sounds stay.
void ApplySoundOverride(ElementRecord& record, const QString& soundButton);

// Places a text control at the record's rectangle and dresses it with its TextField font, size,
// text colour and background colour.
void StyleControl(QWidget& control, const ElementRecord& record);

// As StyleControl for a multi-line list, whose selected line shows the list's own colours the
// other way round (text colour behind, background colour as text) instead of the platform's.
void StyleList(MultiLineList& list, const ElementRecord& record);

// Reads "button"1 .. "button"maxNumber of `section`, skipping absent numbers, applies the user's
// "soundbutton"N and "secbutton"N of the same section, fills `table` from entry 0 and calls
// `place` with each entry's index, its key's number N and its record so the screen can show the
// control.
void LoadButtons(Shell& shell, const QString& section, int maxNumber, ButtonTable& table,
                 const std::function<void(int index, int number, const ElementRecord& record)>& place);
// The same for another kind of button key: `kind`N with the user's "sound"`kind`N and "sec"`kind`N.
void LoadButtons(Shell& shell, const QString& section, const QString& kind, int maxNumber, ButtonTable& table,
                 const std::function<void(int index, int number, const ElementRecord& record)>& place);

// What the theme calls "button"N of `section`: its "caption"N, when not empty. Other kinds of keys
// have none.
std::optional<QString> ButtonCaption(Shell& shell, const QString& section, const QString& kind, int number);

}  // namespace orvax
