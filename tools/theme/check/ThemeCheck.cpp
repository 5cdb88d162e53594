#include "ThemeCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "ShellKeys.h"
#include "ThemeMedia.h"
#include "app/Panels.h"
#include "dialogs/DialogFrame.h"
#include "ini/IniDocument.h"
#include "ini/TextRules.h"
#include "platform/PathResolver.h"
#include "platform/RegularFile.h"
#include "skin/ElementRecord.h"
#include "skin/Theme.h"

namespace orvax::theme_check {
namespace {

const QString kGeneral = QStringLiteral("GENERAL");

// The document of an INI file; nothing, with `fault` saying why, when it cannot be read.
std::optional<IniDocument> ReadIniFile(const QString& path, FileContents* fault = nullptr) {
  FileContents contents = ReadRegularFile(path, read_limits::kIniFile);
  if (!contents.Read()) {
    if (fault) *fault = std::move(contents);
    return std::nullopt;
  }
  return IniDocument::Parse(std::string_view(contents.bytes.constData(), size_t(contents.bytes.size())));
}

std::optional<QString> ColourFault(const QString& text) {
  static const QRegularExpression kNineDigits(QStringLiteral("^[0-9]{9}$"));
  if (!kNineDigits.match(text).hasMatch()) return QStringLiteral("colour \"%1\" is not RRRGGGBBB").arg(text);
  for (int channel = 0; channel < 3; ++channel) {
    if (text.mid(channel * 3, 3).toInt() > 255) return QStringLiteral("colour %1 has a channel above 255").arg(text);
  }
  return std::nullopt;
}

QString KeyOf(const KeyRule& rule, int number) {
  return QLatin1String(rule.key) + QStringLiteral("%1").arg(number, rule.digits, 10, QLatin1Char('0'));
}

bool IsNumbered(const KeyRule& rule) { return rule.last > 0; }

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

QString Describe(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// In 64 bits: a theme may place an element near the largest int.
bool Inside(const QRect& rect, const QSize& area) {
  return rect.left() >= 0 && rect.top() >= 0 && qint64(rect.left()) + rect.width() <= area.width() &&
         qint64(rect.top()) + rect.height() <= area.height();
}

// One layout file against the table of what the shell reads.
class LayoutCheck {
 public:
  LayoutCheck(QString file, const IniDocument& ini, QSize screen, ThemeMedia& media)
      : file_(std::move(file)), ini_(ini), screen_(screen), media_(media) {}

  std::vector<Finding> Run() {
    for (const SectionRule& section : ShellSections()) CheckSection(section);
    std::ranges::stable_sort(findings_, {}, &Finding::line);
    return std::move(findings_);
  }

 private:
  void Report(int line, Level level, const QString& text) { findings_.push_back({file_, line, level, text}); }

  void CheckSection(const SectionRule& section) {
    const QString name = QLatin1String(section.section);
    const std::optional<int> header = ini_.SectionLine(name);
    if (!header) {
      ReportMissingSection(section);
      return;
    }
    for (const KeyRule& rule : section.keys) {
      if (!IsNumbered(rule)) {
        CheckKey(section, rule, QLatin1String(rule.key), *header);
        continue;
      }
      for (int number = rule.first; number <= rule.last; ++number)
        CheckKey(section, rule, KeyOf(rule, number), *header);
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
    const int line = ini_.KeyLine(sectionName, key).value_or(header);
    const auto report = [&](Level level, const QString& text) {
      Report(line, level, key + QStringLiteral(": ") + text);
    };
    if (rule.value == Value::Element) {
      if (const std::optional<ElementRecord> record = ParseElement(*value)) {
        CheckElement(section, rule, *record, report);
      } else {
        report(Level::Error, QStringLiteral("not an element line Left,Top,Width,Height[,Field1,...]"));
      }
      return;
    }
    CheckValue(rule.value, *value, report);
  }

  void ReportMissingKey(const QString& section, Need need, const QString& key, int header) {
    const QString text = QStringLiteral("[%1] has no key %2").arg(section, key);
    if (need == Need::Required) Report(header, Level::Error, text + QStringLiteral(": the shell ends without it"));
    if (need == Need::Expected) Report(header, Level::Warning, text + QStringLiteral(": the shell goes on without it"));
  }

  template <typename Reporter>
  void CheckValue(Value kind, const QString& value, const Reporter& report) {
    std::optional<QString> fault;
    switch (kind) {
      case Value::Number:
        if (!TextToNumber(value)) fault = QStringLiteral("\"%1\" is not a whole number").arg(value);
        break;
      case Value::Flag:
        if (!TextToBoolean(value))
          report(Level::Warning,
                 QStringLiteral("\"%1\" is neither true nor false: the shell takes its default").arg(value));
        break;
      case Value::Colour:
        fault = ColourFault(value);
        break;
      case Value::Picture:
        fault = media_.NewFault(Field::Picture, value);
        break;
      case Value::Sound:
        if (!value.isEmpty()) fault = media_.NewFault(Field::Sound, value);
        break;
      case Value::Outline:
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
    const auto error = [&report](const QString& text) { report(Level::Error, text); };
    // Fields as the shell takes them, blanks and all.
    for (const FieldRule& field : rule.fields) {
      const QString& text = record.Field(field.number);
      if (field.kind == Field::Colour) {
        if (const auto fault = ColourFault(text)) error(QStringLiteral("Field%1: %2").arg(field.number).arg(*fault));
      } else if (text.isEmpty()) {
        continue;
      } else if (field.kind == Field::Command) {
        if (!IsKnownWord(section, text)) error(QStringLiteral("unknown command word %1").arg(text));
      } else if (const auto fault = media_.NewFault(field.kind, text)) {
        error(*fault);
      }
    }
    const Area area = rule.area == Area::OfSection ? section.area : rule.area;
    const std::optional<QSize> size = AreaSize(area, section);
    if (size && !Inside(record.Rect(), *size)) {
      error(QStringLiteral("%1 lies outside the %2 (%3x%4)")
                .arg(Describe(record.Rect()), AreaName(area))
                .arg(size->width())
                .arg(size->height()));
    }
  }

  static bool IsKnownWord(const SectionRule& section, const QString& word) {
    if (ShellCommandTable().Find(word)) return true;
    const QString upper = word.toUpper();
    return std::ranges::any_of(section.ownWords, [&upper](const char* own) { return upper == QLatin1String(own); });
  }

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
  std::vector<Finding> findings_;
};

// The theme folder the index file names, or the theme's own name; where the index names it.
struct ThemeFolder {
  QString name;
  QString file;  // the index file, when it names the folder
  int line = 0;
};

ThemeFolder FindThemeFolder(const QString& themes, const QString& name) {
  const QString index = ResolvePath(themes + u'/' + name + QStringLiteral(".ini"));
  if (const std::optional<IniDocument> ini = ReadIniFile(index)) {
    if (const std::optional<QString> dir = ini->Value(kGeneral, QStringLiteral("dir"))) {
      return {*dir, index, ini->KeyLine(kGeneral, QStringLiteral("dir")).value_or(0)};
    }
  }
  return {name, themes, 0};
}

}  // namespace

QString FormatFinding(const Finding& finding) {
  const QString level = finding.level == Level::Error ? QStringLiteral("error") : QStringLiteral("warning");
  const QString place = finding.line > 0 ? QStringLiteral("%1:%2").arg(finding.file).arg(finding.line) : finding.file;
  return QStringLiteral("%1: %2: %3").arg(place, level, finding.text);
}

QString ChosenTheme(const QString& themesFolder) {
  const QString programDir = QFileInfo(QDir::cleanPath(themesFolder)).path();
  const std::optional<IniDocument> startup = ReadIniFile(ResolvePath(programDir + QStringLiteral("/startup.ini")));
  const std::optional<QString> theme = startup ? startup->Value(kGeneral, QStringLiteral("theme")) : std::nullopt;
  return theme ? ThemeNamed(*theme) : QStringLiteral("Default");
}

std::vector<Finding> CheckTheme(const QString& themesFolder, const QString& name) {
  const QString themes = QDir::cleanPath(themesFolder);
  if (const QFileInfo info(themes); !info.isDir())
    return {
        {themes, 0, Level::Error, info.exists() ? QStringLiteral("not a folder") : QStringLiteral("no such folder")}};
  std::vector<Finding> findings;
  const ThemeFolder folder = FindThemeFolder(themes, name);
  const QString folderPath = themes + u'/' + folder.name;
  if (!QFileInfo(ResolvePath(folderPath)).isDir()) {
    findings.push_back(
        {folder.file, folder.line, Level::Error,
         QStringLiteral("the theme folder %1 is missing: no picture or sound can be found").arg(folder.name)});
  }
  ThemeMedia media(folderPath);
  for (const QSize& screen : kLayoutScreens) {
    const QString layout = ResolvePath(themes + u'/' + name + QString::number(screen.width()) + QStringLiteral(".ini"));
    FileContents unread;
    const std::optional<IniDocument> ini = ReadIniFile(layout, &unread);
    if (!ini) {
      const QString fault = unread.fault == ReadFault::Missing
                                ? QStringLiteral("no layout file for %1x%2 screens")
                                : QStringLiteral("the layout file for %1x%2 screens cannot be read (%3)");
      findings.push_back({layout, 0, Level::Error,
                          fault.arg(screen.width()).arg(screen.height()).arg(ReadFaultText(unread)) +
                              QStringLiteral(": the shell ends on them")});
      continue;
    }
    std::ranges::move(LayoutCheck(layout, *ini, screen, media).Run(), std::back_inserter(findings));
  }
  if (!media.DecodesSounds()) {
    findings.push_back({themes, 0, Level::Warning,
                        QStringLiteral("sounds were found but not decoded: SDL has no silent audio driver here")});
  }
  return findings;
}

bool HasError(const std::vector<Finding>& findings) {
  return std::ranges::any_of(findings, [](const Finding& f) { return f.level == Level::Error; });
}

}  // namespace orvax::theme_check
