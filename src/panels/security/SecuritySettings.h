#pragma once
// The security panel without its widgets: the overview of every button the theme defines and of
// the general settings, the editor's values, and the keys a save writes to user.ini.
//
// An overview entry is four fields joined by the code-1 character: section, kind ("BUTTON" or
// "TITLE"), security flag, and the theme line as written ("button1=..."). The general settings'
// entry has the section " GENERAL" (the blank sorts it first) and the line "TITLE=0,0,0,0," with
// its seven values.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ini/IniStore.h"
#include "panels/security/SecurityKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax {

inline const QString kSecuritySection = QLatin1String(security_keys::kSection);
// The word that shows the panel; the first start secures every button that carries it.
inline constexpr char kShowWord[] = "SECURITYSHOW";
inline const QString kGeneralSection = QLatin1String(general_keys::kSection);

// One "button..." line of the theme file, under the last section header above it (upper-cased).
struct ThemeButtonLine {
  QString section;
  QString key;   // the text before the first "=", trimmed: "button1"
  QString line;  // the whole line, as written
};

// Reads the theme file's text line by line; CR LF, LF and CR all end a line. A header is a line
// that starts with "[" and ends with "]"; a button line is one whose first six characters,
// upper-cased, are "BUTTON" and which has an "=".
std::vector<ThemeButtonLine> ThemeButtonLines(const QString& themeText);

// The general settings as shown: each key from user.ini's GENERAL first, else the theme's.
struct GeneralSettings {
  QString title;
  bool playSounds = false;
  bool playBackSound = false;
  QString startup;    // "none" when neither file names one
  QString backSound;  // likewise
  bool taskbarVisible = false;
  QString taskbarHeight;  // the theme's only; "28" when missing
};

// A lookup of one GENERAL key in one file; nothing when the key is missing.
using KeyLookup = std::function<std::optional<QString>(const QString& key)>;

// Booleans are YES only for "TRUE" in any case, also when missing in both files.
GeneralSettings ReadGeneralSettings(const QString& appTitle, const KeyLookup& user, const KeyLookup& theme);

// A lookup of one key of one section of user.ini; nothing when the key is missing.
using SectionKeyLookup = std::function<std::optional<QString>(const QString& section, const QString& key)>;

// The user.ini edits that secure every key of the theme that opens the security panel and of
// which user.ini says nothing yet ("sec" + key = "1" in the key's section). Made at the first
// start, so the first password guards the settings from the start; the user may clear it.
std::vector<IniEdit> SecurityKeyEdits(const std::vector<ThemeButtonLine>& buttons, const SectionKeyLookup& user);

// The sorted overview entries: one per theme button line, with its flag from `secFlag` (section,
// "sec" + key; "0" when missing), and the general entry, which always comes first.
QStringList OverviewEntries(const std::vector<ThemeButtonLine>& buttons, const GeneralSettings& general,
                            const SectionKeyLookup& user);

// A parsed entry. For a button, `sounds` are Field3 to Field5 after the user's "sound" + key
// override; for the general entry `values` are the seven general values.
struct OverviewEntry {
  QString section;
  QString kind;
  QString flag;
  QString key;
  QString command;                // a button's Field6
  std::array<QString, 3> sounds;  // hover, click, mode
  std::array<QString, 7> values;  // the general entry's Field1 to Field7
  bool IsButton() const { return kind == u"BUTTON"; }
};

// Nothing for a text that is not an entry, or whose line does not parse.
std::optional<OverviewEntry> ParseEntry(const QString& entry, const SectionKeyLookup& user);

// The index in `entries` of the entry of `section` and `key` (a button's "button1"; "TITLE" for the
// general entry), -1 when there is none: a save moves its entry when the flag changes.
int EntryIndex(const QStringList& entries, const QString& section, const QString& key);

// The report text shown in the overview: five lines for a button, eight for the general entry,
// separated by CR.
QString ReportText(const OverviewEntry& entry);

// What the editor shows for an entry: labels 1 to 5 (the fifth empty for a button), and which of
// the special buttons 1 to 9 and whether label 5 are shown.
struct EditorView {
  std::array<QString, 5> values;
  std::vector<int> specials;
  bool showsFifth = false;
};
EditorView EditorFor(const OverviewEntry& entry);

// "0" and "1" swap, "YES" and "NO" swap; anything else stays.
QString Toggled(const QString& caption);

// A caption as a sound name: cut before its first "." (BEEP.WAV is BEEP).
QString SoundName(const QString& caption);

// A sound name must stay a plain file name inside the theme folder and one comma field: a path
// separator, "..", a comma or a control character is refused. The reason, or nothing.
std::optional<QString> RefusedSound(const QString& caption);

// The user.ini edits that store the editor's labels 1 to 5 for `entry`, all of one file, to be
// written in one commit; a refused sound name instead, as its reason.
struct SaveResult {
  std::vector<IniEdit> edits;
  std::optional<QString> refused;
};
SaveResult SaveEdits(const OverviewEntry& entry, const std::array<QString, 5>& labels);

}  // namespace orvax
