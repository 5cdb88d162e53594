#include "ThemeCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "InstalledFonts.h"
#include "LayoutLines.h"
#include "ThemeMedia.h"
#include "app/Panels.h"
#include "app/ShellSchema.h"
#include "dialogs/DialogFrame.h"
#include "ini/IniDocument.h"
#include "ini/TextRules.h"
#include "platform/PathResolver.h"
#include "platform/RegularFile.h"
#include "shell/StartupKeys.h"
#include "skin/ElementRecord.h"
#include "skin/GeneralKeys.h"
#include "skin/Theme.h"

namespace orvax::theme_check {
namespace {

using namespace theme_schema;

// Section name looked up in the theme's index file and in startup.ini alike.
const QString kGeneral = QStringLiteral("GENERAL");

// Parses the bytes exactly as read, without decoding them into a QString first.
IniDocument ParseIni(const FileContents& contents) {
  return IniDocument::Parse(std::string_view(contents.bytes.constData(), size_t(contents.bytes.size())));
}

// The document of an INI file; nothing when it cannot be read.
std::optional<IniDocument> ReadIniFile(const QString& path) {
  // The read is capped at read_limits::kIniFile, and any failed read gives nothing, so callers
  // fall back to their defaults.
  const FileContents contents = ReadRegularFile(path, read_limits::kIniFile);
  if (!contents.Read()) return std::nullopt;
  return ParseIni(contents);
}

// Two steps: the text must be exactly nine digits, then each three-digit channel must be at most
// 255. "255128000" passes, "256000000" fails on its first channel, and "12345678" fails the shape
// check.
std::optional<QString> ColourFault(const QString& text) {
  static const QRegularExpression kNineDigits(QStringLiteral("^[0-9]{9}$"));
  if (!kNineDigits.match(text).hasMatch()) return QStringLiteral("colour \"%1\" is not RRRGGGBBB").arg(text);
  for (int channel = 0; channel < 3; ++channel) {
    // The channels start at offsets 0, 3 and 6.
    if (text.mid(channel * 3, 3).toInt() > 255) return QStringLiteral("colour %1 has a channel above 255").arg(text);
  }
  return std::nullopt;
}

// Area::Dialog takes the default branch. Free and OfSection never get here through CheckElement,
// because AreaSize gives no size for Free and OfSection has already been replaced by the section's
// area.
QString AreaName(Area area) {
  switch (area) {
    case Area::Screen:
      return QStringLiteral("screen");
    case Area::Program:
      return QStringLiteral("program area");
    case Area::Inlay:
      return QStringLiteral("organizer's inlay");
    case Area::DateTray:
      return QStringLiteral("date tray");
    default:
      return QStringLiteral("dialog's background");
  }
}

// For example, "10,20 300x40" means left 10, top 20, width 300 and height 40.
QString Describe(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// In 64 bits: a theme may place an element near the largest int.
bool Inside(const QRect& rect, const QSize& area) {
  // The edge counts as inside: with an area 150 wide, left 100 plus width 50 passes and left 101
  // fails. A negative left or top always fails.
  return rect.left() >= 0 && rect.top() >= 0 && qint64(rect.left()) + rect.width() <= area.width() &&
         qint64(rect.top()) + rect.height() <= area.height();
}

// A level and a text, before the file and line are attached by the reporter.
struct Fault {
  Level level;
  QString text;
};

// One layout file against the table of what the shell reads.
class LayoutCheck {
 public:
  // Holds references to ini, media and fonts, which must outlive the check. CheckLayoutFile keeps
  // them alive by using it as a temporary within a single statement.
  LayoutCheck(QString file, const IniDocument& ini, QSize screen, ThemeMedia& media, InstalledFonts& fonts)
      : file_(std::move(file)), ini_(ini), screen_(screen), media_(media), fonts_(fonts) {}

  // Moves the findings out, so each object is run once.
  std::vector<Finding> Run() {
    for (const SectionRule& section : ShellSchema()) CheckSection(section);
    return std::move(findings_);
  }

 private:
  void Report(int line, Level level, const QString& text) { findings_.push_back({file_, line, level, text}); }

  // A missing section produces one section-level finding and none for its keys. A missing key is
  // reported at the section header's line.
  void CheckSection(const SectionRule& section) {
    const QString name = QLatin1String(section.section);
    const std::optional<int> header = ini_.SectionLine(name);
    if (!header) {
      ReportMissingSection(section);
      return;
    }
    for (const KeyRule& rule : section.keys) {
      // Every name a rule stands for is checked on its own, so a numbered set is checked key by
      // key.
      for (const QString& key : rule.Names()) CheckKey(section, rule, key, *header);
    }
  }

  void ReportMissingSection(const SectionRule& section) {
    const auto needs = [&section](Need need) {
      return std::ranges::any_of(section.keys, [need](const KeyRule& rule) { return rule.need == need; });
    };
    const QString text = QStringLiteral("no section [%1]").arg(QLatin1String(section.section));
    if (needs(Need::Required)) {
      Report(0, Level::Error, text + QStringLiteral(": the shell ends when it needs it"));
    } else if (needs(Need::Expected)) {
      Report(0, Level::Warning, text + QStringLiteral(": the shell goes on without it"));
    }
  }

  void CheckKey(const SectionRule& section, const KeyRule& rule, const QString& key, int header) {
    const QString sectionName = QLatin1String(section.section);
    const std::optional<QString> value = ini_.Value(sectionName, key);
    if (!value) {
      ReportMissingKey(sectionName, rule.need, key, header);
      return;
    }
    // The key's own line if the index knows it, otherwise the header's line.
    const int line = ini_.KeyLine(sectionName, key).value_or(header);
    const auto report = [&](Level level, const QString& text) {
      Report(line, level, key + QStringLiteral(": ") + text);
    };
    // An element line that does not parse is one error, and its fields and placement are then not
    // checked.
    if (rule.element) {
      if (const std::optional<ElementRecord> record = ParseElement(*value)) {
        CheckElement(section, rule, *record, report);
      } else {
        report(Level::Error, QStringLiteral("not an element line Left,Top,Width,Height[,Field1,...]"));
      }
      return;
    }
    CheckValue(rule.value, *value, report);
  }

  // An Optional key that is missing says nothing, since numbered sets may have gaps.
  void ReportMissingKey(const QString& section, Need need, const QString& key, int header) {
    const QString text = QStringLiteral("[%1] has no key %2").arg(section, key);
    if (need == Need::Required) Report(header, Level::Error, text + QStringLiteral(": the shell ends without it"));
    if (need == Need::Expected) Report(header, Level::Warning, text + QStringLiteral(": the shell goes on without it"));
  }

  template <typename Reporter>
  void CheckValue(Holds kind, const QString& value, const Reporter& report) {
    std::optional<QString> fault;
    switch (kind) {
      case Holds::Number:
        if (!TextToNumber(value)) fault = QStringLiteral("\"%1\" is not a whole number").arg(value);
        break;
      case Holds::Flag:
        if (!TextToBoolean(value))
          report(Level::Warning,
                 QStringLiteral("\"%1\" is neither true nor false: the shell takes its default").arg(value));
        break;
      case Holds::Colour:
        fault = ColourFault(value);
        break;
      case Holds::Picture:
        fault = media_.NewFault(Holds::Picture, value);
        break;
      case Holds::Sound:  // the shell plays nothing and goes on
        // An empty sound value is not looked up at all and gives no finding.
        if (const auto silent = value.isEmpty() ? std::nullopt : media_.NewFault(Holds::Sound, value))
          report(Level::Warning, *silent);
        break;
      case Holds::Outline:
        if (ParseOutline(value).isEmpty())
          report(Level::Warning, QStringLiteral("an outline needs three corners or more (x,y:x,y:x,y): the dialog "
                                                "stays rectangular"));
        break;
      default:
        break;
    }
    if (fault) report(Level::Error, *fault);
  }

  template <typename Reporter>
  void CheckElement(const SectionRule& section, const KeyRule& rule, const ElementRecord& record,
                    const Reporter& report) {
    // Fields as the shell takes them, blanks and all.
    for (const FieldRule& field : rule.element->fields) {
      // Field numbers start at 1, so Field1 is Fields[0].
      const QString& text = record.Fields[static_cast<size_t>(field.number - 1)];
      if (const std::optional<Fault> fault = FieldFault(section, field, text, record.Rect().size()))
        report(fault->level, fault->text);
    }
    // A key's own area overrides its section's. For example, the agenda's date keys are measured
    // against the date tray while the rest of that section is measured against the inlay.
    const Area area = rule.area == Area::OfSection ? section.area : rule.area;
    const std::optional<QSize> size = AreaSize(area, section);
    // An element outside its area gets only the error, and the under-program warning is not
    // checked as well.
    if (size && !Inside(record.Rect(), *size)) {
      report(Level::Error, QStringLiteral("%1 lies outside the %2 (%3x%4)")
                               .arg(Describe(record.Rect()), AreaName(area))
                               .arg(size->width())
                               .arg(size->height()));
    } else if (const std::optional<QRect> program = UnderProgramArea(section, record.Rect())) {
      report(Level::Warning, QStringLiteral("%1 lies under the program area (%2), which every panel covers")
                                 .arg(Describe(record.Rect()), Describe(*program)));
    }
  }

  // The program area, when the desktop's element lies under it.
  std::optional<QRect> UnderProgramArea(const SectionRule& section, const QRect& rect) const {
    // Only desktop elements are compared with GENERAL's program rectangle. Overlapping it by a
    // single pixel is enough for the warning.
    if (qstrcmp(section.section, general_keys::kDesktopSection) != 0) return std::nullopt;
    const std::optional<QString> line =
        ini_.Value(QLatin1String(general_keys::kSection), QLatin1String(general_keys::kProgram));
    const std::optional<ElementRecord> program = line ? ParseElement(*line) : std::nullopt;
    if (!program || !program->Rect().intersects(rect)) return std::nullopt;
    return program->Rect();
  }

  // What is wrong with a field of an element of `size`, as bad as what the shell makes of it: an
  // element without its picture or movie is lost, one without its sound or font goes on.
  std::optional<Fault> FieldFault(const SectionRule& section, const FieldRule& field, const QString& text, QSize size) {
    // Turns an optional message into a Fault of the given level.
    const auto as = [](Level level, const std::optional<QString>& said) {
      return said ? std::optional<Fault>(Fault{level, *said}) : std::nullopt;
    };
    // Colours are checked before the blank test, so an empty colour field fails the nine-digit
    // rule and is an error, while other blank fields pass.
    if (field.holds == Holds::Colour) {
      const std::optional<QString> fault = ColourFault(text);
      if (!fault) return std::nullopt;
      return Fault{Level::Error, QStringLiteral("Field%1: %2").arg(field.number).arg(*fault)};
    }
    if (text.isEmpty()) return std::nullopt;
    switch (field.holds) {
      case Holds::Command:
        if (IsKnownWord(section, text)) return std::nullopt;
        return Fault{Level::Error, QStringLiteral("unknown command word %1").arg(text)};
      case Holds::Picture:
        // A picture that cannot be used is an error; one that only differs from its element's size
        // is a warning.
        if (const std::optional<QString> fault = media_.NewFault(field.holds, text)) return Fault{Level::Error, *fault};
        return as(Level::Warning, PictureSizeFault(text, size));
      case Holds::Animation:
      case Holds::Movie:
        return as(Level::Error, media_.NewFault(field.holds, text));
      case Holds::Sound:
        return as(Level::Warning, media_.NewFault(field.holds, text));
      case Holds::Font:
        return as(Level::Warning, fonts_.NewFault(text));
      default:
        return std::nullopt;
    }
  }

  // The shell shows a picture at its own size from the element's corner: cut off where it is
  // larger, short of the element's edges where it is smaller.
  std::optional<QString> PictureSizeFault(const QString& name, QSize element) {
    // An unknown picture size, or one equal to the element's size, says nothing.
    const std::optional<QSize> picture = media_.PictureSize(name);
    if (!picture || *picture == element) return std::nullopt;
    return QStringLiteral("picture %1 is %2x%3, its element %4x%5: the shell shows it uncut and unscaled")
        .arg(name)
        .arg(picture->width())
        .arg(picture->height())
        .arg(element.width())
        .arg(element.height());
  }

  // The command table is asked first. A dialog's own words are compared in upper case, so
  // "actionclose" matches ACTIONCLOSE.
  static bool IsKnownWord(const SectionRule& section, const QString& word) {
    if (ShellCommandTable().Find(word)) return true;
    const QString upper = word.toUpper();
    return std::ranges::any_of(section.ownWords, [&upper](const char* own) { return upper == QLatin1String(own); });
  }

  // The size of another key's element. If that key is missing or not an element line, there is no
  // size and the check of elements against that area is skipped.
  std::optional<QSize> ElementSize(const char* section, const char* key) const {
    const std::optional<QString> line = ini_.Value(QLatin1String(section), QLatin1String(key));
    const std::optional<ElementRecord> record = line ? ParseElement(*line) : std::nullopt;
    if (!record) return std::nullopt;
    return record->Rect().size();
  }

  // The rectangle the elements of `area` must fit in; nothing when its size is unknown (or
  // broken, which is told where it is set).
  std::optional<QSize> AreaSize(Area area, const SectionRule& section) {
    switch (area) {
      case Area::Screen:
        return screen_;
      case Area::Program:
        return ElementSize("GENERAL", "program");
      case Area::Inlay:
        return ElementSize("PADD", "inlay");
      case Area::DateTray:
        return ElementSize("PADDAGENDA", "modeback");
      case Area::Dialog: {
        const std::optional<QString> background =
            ini_.Value(QLatin1String(section.section), QStringLiteral("background"));
        return background ? media_.PictureSize(*background) : std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }

  const QString file_;
  const IniDocument& ini_;
  const QSize screen_;
  ThemeMedia& media_;
  InstalledFonts& fonts_;
  std::vector<Finding> findings_;
};

// The theme folder the index file names, or the theme's own name; where the index names it.
struct ThemeFolder {
  QString name;
  // The file the folder finding points at: the index file when it names the folder, otherwise the
  // themes folder itself.
  QString file;  // the index file, when it names the folder
  int line = 0;
};

ThemeFolder FindThemeFolder(const QString& themes, const QString& name) {
  const QString index = ResolvePath(themes + u'/' + name + QStringLiteral(".ini"));
  if (const std::optional<IniDocument> ini = ReadIniFile(index)) {
    if (const std::optional<QString> dir = ini->Value(kGeneral, QLatin1String(startup_keys::kThemeFolder))) {
      return {*dir, index, ini->KeyLine(kGeneral, QLatin1String(startup_keys::kThemeFolder)).value_or(0)};
    }
  }
  return {name, themes, 0};
}

// The findings of one layout file, in the order of its lines.
void CheckLayoutFile(const QString& layout, const QSize& screen, ThemeMedia& media, InstalledFonts& fonts,
                     std::vector<Finding>& findings) {
  const FileContents contents = ReadRegularFile(layout, read_limits::kIniFile);
  if (!contents.Read()) {
    const QString fault = contents.fault == ReadFault::Missing
                              ? QStringLiteral("no layout file for %1x%2 screens")
                              : QStringLiteral("the layout file for %1x%2 screens cannot be read (%3)");
    findings.push_back({layout, 0, Level::Error,
                        fault.arg(screen.width()).arg(screen.height()).arg(ReadFaultText(contents)) +
                            QStringLiteral(": the shell ends on them")});
    return;
  }
  const IniDocument ini = ParseIni(contents);
  // LayoutCheck is a temporary that lives only for this statement, while ini stays alive until the
  // end of the function.
  std::vector<Finding> found = LayoutCheck(layout, ini, screen, media, fonts).Run();
  std::ranges::move(CheckLayoutLines(layout, contents.bytes, ini, ShellSchema()), std::back_inserter(found));
  // The sort is stable, so line-0 findings come first and findings on the same line keep their
  // order, schema findings before line-level ones.
  std::ranges::stable_sort(found, {}, &Finding::line);
  std::ranges::move(found, std::back_inserter(findings));
}

}  // namespace

// For example, "Blue800.ini:12: error: ..." for a finding with a line, or just the file when the
// line is 0.
QString FormatFinding(const Finding& finding) {
  const QString level = finding.level == Level::Error ? QStringLiteral("error") : QStringLiteral("warning");
  const QString place = finding.line > 0 ? QStringLiteral("%1:%2").arg(finding.file).arg(finding.line) : finding.file;
  return QStringLiteral("%1: %2: %3").arg(place, level, finding.text);
}

// startup.ini is looked for in the parent of the themes folder, so /app/themes leads to
// /app/startup.ini. If that file cannot be read or lacks the key, the result is "Default".
QString ChosenTheme(const QString& themesFolder) {
  const QString programDir = QFileInfo(QDir::cleanPath(themesFolder)).path();
  const std::optional<IniDocument> startup = ReadIniFile(ResolvePath(programDir + QStringLiteral("/startup.ini")));
  const std::optional<QString> theme =
      startup ? startup->Value(kGeneral, QLatin1String(startup_keys::kTheme)) : std::nullopt;
  return theme ? ThemeNamed(*theme) : QStringLiteral("Default");
}

std::vector<Finding> CheckTheme(const QString& themesFolder, const QString& name) {
  const QString themes = QDir::cleanPath(themesFolder);
  // If the themes path is not a folder, the result is that one finding and nothing else is
  // checked.
  if (const QFileInfo info(themes); !info.isDir())
    return {
        {themes, 0, Level::Error, info.exists() ? QStringLiteral("not a folder") : QStringLiteral("no such folder")}};
  std::vector<Finding> findings;
  const ThemeFolder folder = FindThemeFolder(themes, name);
  const QString folderPath = themes + u'/' + folder.name;
  // A missing theme folder is reported, but the layouts are still checked, so each picture and
  // sound is then reported on its own.
  if (!QFileInfo(ResolvePath(folderPath)).isDir()) {
    findings.push_back(
        {folder.file, folder.line, Level::Error,
         QStringLiteral("the theme folder %1 is missing: no picture or sound can be found").arg(folder.name)});
  }
  ThemeMedia media(folderPath);
  InstalledFonts fonts;
  const auto layoutFile = [&](const QSize& screen) {
    // The file name is the theme name plus the screen width only: for example, Blue on a 1024-wide
    // screen becomes Blue1024.ini.
    return ResolvePath(themes + u'/' + name + QString::number(screen.width()) + QStringLiteral(".ini"));
  };
  // Every screen in kLayoutScreens must have its layout file, and a missing one is an error.
  for (const QSize& screen : kLayoutScreens) CheckLayoutFile(layoutFile(screen), screen, media, fonts, findings);
  // A wide layout is the theme's choice; one it carries is checked as the others are.
  for (const QSize& screen : kWideLayoutScreens) {
    if (const QString layout = layoutFile(screen); QFileInfo::exists(layout))
      CheckLayoutFile(layout, screen, media, fonts, findings);
  }
  // Reported once for the whole theme, not once per sound.
  if (!media.DecodesSounds()) {
    findings.push_back({themes, 0, Level::Warning,
                        QStringLiteral("sounds were found but not decoded: SDL has no silent audio driver here")});
  }
  return findings;
}

// True if any finding is an error; warnings alone give false.
bool HasError(const std::vector<Finding>& findings) {
  return std::ranges::any_of(findings, [](const Finding& f) { return f.level == Level::Error; });
}

}  // namespace orvax::theme_check
