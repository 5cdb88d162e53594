/*
 * Turns the theme file's text and the user.ini lookups into the security panel's data, and turns
 * edits back into user.ini keys. ThemeButtonLines scans the theme text. OverviewEntries joins each
 * button line with its section, kind and security flag into one sortable string and puts the
 * general entry first. ParseEntry splits such a string back into an OverviewEntry, from which
 * ReportText builds the overview text and EditorFor the editor's labels. SaveEdits turns edited
 * labels into user.ini edits, and SecurityKeyEdits makes the edits that secure the panel's own
 * keys.
 */
#include "panels/security/SecuritySettings.h"

#include <QRegularExpression>
#include <algorithm>

#include "skin/ElementRecord.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// The separator lies below every printable character, so a shorter section sorts first: MAIN comes
// before MAINMENU whatever follows.
const QChar kSeparator(1);
const QString kButtonKind = QStringLiteral("BUTTON");
const QString kTitleKind = QStringLiteral("TITLE");
const QString kGeneralEntrySection = QStringLiteral(" GENERAL");
// A section name in a button's report is cut or padded to this width, so MAIN becomes MAIN plus
// eight blanks.
constexpr int kSectionColumn = 12;

QString YesNo(bool yes) { return yes ? QStringLiteral("YES") : QStringLiteral("NO"); }

// Any case of TRUE counts. A missing key, or a value such as 1 or YES, gives false.
bool IsTrue(const std::optional<QString>& value) { return value && value->toUpper() == u"TRUE"; }

// A key present in user.ini wins whatever its value; the theme is asked only when user.ini lacks
// the key.
std::optional<QString> UserFirst(const KeyLookup& user, const KeyLookup& theme, const QString& key) {
  if (std::optional<QString> value = user(key)) return value;
  return theme(key);
}

QString Joined(const QString& section, const QString& kind, const QString& flag, const QString& line) {
  return QStringList{section, kind, flag, line}.join(kSeparator);
}

// The general entry is shaped like a theme element line so ParseEntry can parse it too. The seven
// values follow in the order ReportText and EditorFor index them: title, play sounds, play back
// sound, startup, back sound, taskbar visible, taskbar height. Example:
// TITLE=0,0,0,0,Shell,YES,NO,none,none,YES,28.
QString GeneralLine(const GeneralSettings& general) {
  return QStringLiteral("TITLE=0,0,0,0,") +
         QStringList{general.title,     YesNo(general.playSounds),     YesNo(general.playBackSound), general.startup,
                     general.backSound, YesNo(general.taskbarVisible), general.taskbarHeight}
             .join(u',');
}

QString TrueFalse(const QString& caption) {
  // Anything but YES, including an empty caption, is saved as false.
  return caption == u"YES" ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

std::vector<ThemeButtonLine> ThemeButtonLines(const QString& themeText) {
  // CR LF is listed first in the alternation, so it splits as one line end, not two.
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
  std::vector<ThemeButtonLine> buttons;
  QString section;
  for (const QString& line : themeText.split(kLineEnd)) {
    // A header sets the section for every button line that follows. Lines before any header get an
    // empty section.
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2).toUpper();
    } else if (line.left(6).toUpper() == kButtonKind && line.contains(u'=')) {
      buttons.push_back({section, line.section(u'=', 0, 0).trimmed(), line});
    }
  }
  return buttons;
}

GeneralSettings ReadGeneralSettings(const QString& appTitle, const KeyLookup& user, const KeyLookup& theme) {
  const auto sound = [&](const char* key) {
    return UserFirst(user, theme, QLatin1String(key)).value_or(QStringLiteral("none"));
  };
  return {appTitle,
          IsTrue(UserFirst(user, theme, QLatin1String(general_keys::kUserPlaySounds))),
          IsTrue(UserFirst(user, theme, QLatin1String(general_keys::kPlayBackSound))),
          sound(general_keys::kStartupSound),
          sound(general_keys::kBackSound),
          IsTrue(UserFirst(user, theme, QLatin1String(general_keys::kTaskbarVisible))),
          theme(QLatin1String(general_keys::kTaskbarHeight)).value_or(QStringLiteral("28"))};
}

QStringList OverviewEntries(const std::vector<ThemeButtonLine>& buttons, const GeneralSettings& general,
                            const SectionKeyLookup& user) {
  QStringList entries;
  for (const ThemeButtonLine& button : buttons) {
    // The flag comes from the user's security key for this button in its section, and a missing
    // key reads as 0.
    const QString flag =
        user(button.section, QLatin1String(general_keys::kUserSecurity) + button.key).value_or(QStringLiteral("0"));
    entries << Joined(button.section, kButtonKind, flag, button.line);
  }
  // Whole joined strings are compared without case, so entries order by section, then kind, then
  // flag, then line text. The stable sort keeps file order among strings equal apart from case.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // Prepending after the sort keeps the general entry at index 0 whatever the buttons are.
  entries.prepend(Joined(kGeneralEntrySection, kTitleKind, QStringLiteral("0"), GeneralLine(general)));
  return entries;
}

std::vector<IniEdit> SecurityKeyEdits(const std::vector<ThemeButtonLine>& buttons, const SectionKeyLookup& user) {
  std::vector<IniEdit> edits;
  for (const ThemeButtonLine& button : buttons) {
    // Everything after the first = is the element record, so further = signs stay in it; a line
    // that does not parse is skipped.
    const std::optional<ElementRecord> record = ParseElement(button.line.section(u'=', 1));
    if (!record || (*record)[ButtonField::Command].toUpper() != QLatin1String(kShowWord)) continue;
    const QString key = QLatin1String(general_keys::kUserSecurity) + button.key;
    // Only a missing key gets 1. An existing security key, even 0, is left as the user set it.
    if (!user(button.section, key)) edits.push_back({button.section, key, QStringLiteral("1")});
  }
  return edits;
}

std::optional<OverviewEntry> ParseEntry(const QString& entry, const SectionKeyLookup& user) {
  const QStringList fields = entry.split(kSeparator);
  // A line holding the separator character itself splits into more than four fields and is
  // dropped, and BuildOverview then shows no item for it.
  if (fields.size() != 4) return std::nullopt;
  const QString& line = fields[3];
  const std::optional<ElementRecord> record = ParseElement(line.section(u'=', 1));
  if (!record) return std::nullopt;
  OverviewEntry parsed{fields[0], fields[1], fields[2], line.section(u'=', 0, 0).trimmed(), {}, {}, {}};
  if (parsed.IsButton()) {
    // The override works on a copy, so the record parsed from the entry's line is left unchanged.
    ElementRecord button = *record;
    if (std::optional<QString> sounds = user(parsed.section, QLatin1String(general_keys::kUserSounds) + parsed.key)) {
      ApplySoundOverride(button, *sounds);
    }
    parsed.command = button[ButtonField::Command];
    parsed.sounds = {button[ButtonField::HoverSound], button[ButtonField::ClickSound], button[ButtonField::SoundMode]};
  } else {
    std::copy(record->Fields.begin(), record->Fields.end(), parsed.values.begin());
  }
  return parsed;
}

int EntryIndex(const QStringList& entries, const QString& section, const QString& key) {
  for (int i = 0; i < entries.size(); ++i) {
    const QStringList fields = entries[i].split(kSeparator);
    // The section is compared exactly, case included, and the key after trimming; the first match
    // wins.
    if (fields.size() == 4 && fields[0] == section && fields[3].section(u'=', 0, 0).trimmed() == key) return i;
  }
  return -1;
}

QString ReportText(const OverviewEntry& entry) {
  QStringList lines;
  if (entry.IsButton()) {
    lines << entry.section.left(kSectionColumn).leftJustified(kSectionColumn) + QStringLiteral(" Button: ") +
                 entry.command
          << QStringLiteral("    SoundMouseOver.: ") + entry.sounds[0] + QStringLiteral(".wav")
          << QStringLiteral("    SoundMouseClick: ") + entry.sounds[1] + QStringLiteral(".wav")
          << QStringLiteral("    SoundPlayMode..: ") + entry.sounds[2] +
                 QStringLiteral(" (0=wait until ready / 1=direct )")
          << QStringLiteral("    Security.......: ") + entry.flag + QStringLiteral(" (0=normal / 1=password)");
  } else {
    const auto& v = entry.values;
    lines << QStringLiteral("GENERAL")                                                //
          << QStringLiteral("    Title..........: ") + v[0]                           //
          << QStringLiteral("    Play sounds....: ") + v[1]                           //
          << QStringLiteral("    PlayBack Sound.: ") + v[2]                           //
          << QStringLiteral("    Back Sound.....: ") + v[4] + QStringLiteral(".wav")  //
          << QStringLiteral("    StartupSound...: ") + v[3] + QStringLiteral(".wav")  //
          << QStringLiteral("    Taskbar Visible: ") + v[5]                           //
          << QStringLiteral("    Taskbar Height.: ") + v[6];
  }
  // CR separates the report's lines; LoadEntry turns them into LF for its label.
  return lines.join(u'\r');
}

EditorView EditorFor(const OverviewEntry& entry) {
  if (entry.IsButton())
    return {{entry.sounds[0], entry.sounds[1], entry.sounds[2], entry.flag, {}}, {1, 2, 5, 6}, false};
  const auto& v = entry.values;
  // The general entry shows startup and back sound first, then play sounds, play back sound and
  // taskbar visible. Title and taskbar height appear only in the report.
  return {{v[3], v[4], v[1], v[2], v[5]}, {3, 4, 7, 8, 9}, true};
}

QString Toggled(const QString& caption) {
  if (caption == u"0") return QStringLiteral("1");
  if (caption == u"1") return QStringLiteral("0");
  if (caption == u"YES") return QStringLiteral("NO");
  if (caption == u"NO") return QStringLiteral("YES");
  // Comparison is exact, so yes, or 1 with blanks around it, stays as it is.
  return caption;
}

// NONE has no dot and stays whole; A.B.WAV keeps only A.
QString SoundName(const QString& caption) { return caption.section(u'.', 0, 0); }

std::optional<QString> RefusedSound(const QString& caption) {
  // Control characters here are code points below 0x20, plus DEL (0x7F).
  const bool control = std::ranges::any_of(caption, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
  // A comma is refused because a button's sounds are stored as one comma-joined value:
  // hover,click,mode.
  if (control || !IsPlainFileName(caption) || caption.contains(u',')) {
    return QStringLiteral("Not a sound of the theme: ") + caption;
  }
  return std::nullopt;
}

SaveResult SaveEdits(const OverviewEntry& entry, const std::array<QString, 5>& labels) {
  // Both sound captions are checked before any edit is built, so a refusal returns no edits at
  // all.
  for (const QString& sound : {labels[0], labels[1]}) {
    if (std::optional<QString> reason = RefusedSound(sound)) return {{}, reason};
  }
  const QString first = SoundName(labels[0]);
  const QString second = SoundName(labels[1]);
  if (entry.IsButton()) {
    // Example: labels BEEP.WAV, CLICK, 1, 0 for a button give a security key of 0 and a sound key
    // of BEEP,CLICK,1.
    return {{{entry.section, QLatin1String(general_keys::kUserSecurity) + entry.key, labels[3]},
             {entry.section, QLatin1String(general_keys::kUserSounds) + entry.key,
              first + u',' + second + u',' + labels[2]}},
            std::nullopt};
  }
  // The general entry writes five GENERAL keys; title and taskbar height are not edited here.
  return {{{kGeneralSection, QLatin1String(general_keys::kStartupSound), first},
           {kGeneralSection, QLatin1String(general_keys::kBackSound), second},
           {kGeneralSection, QLatin1String(general_keys::kUserPlaySounds), TrueFalse(labels[2])},
           {kGeneralSection, QLatin1String(general_keys::kPlayBackSound), TrueFalse(labels[3])},
           {kGeneralSection, QLatin1String(general_keys::kTaskbarVisible), TrueFalse(labels[4])}},
          std::nullopt};
}

}  // namespace orvax
