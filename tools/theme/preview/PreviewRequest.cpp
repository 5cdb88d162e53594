/*
 * Turns a parsed preview command line into a PreviewRequest, keeping the first fault it finds in
 * line.error while still filling what it can. The panel table maps each --panel name to the
 * command words that open it and also gives the names listed in the usage text.
 */
#include "PreviewRequest.h"

#include <utility>

#include "app/StartUp.h"

namespace orvax::theme {
namespace {

const QString kScreen = QStringLiteral("--screen");
const QString kPanel = QStringLiteral("--panel");
const QString kTheme = QStringLiteral("--theme");
const QString kOutput = QStringLiteral("-o");

struct PanelWords {
  const char* name;
  QStringList words;
};

// What a user clicks to see each screen: the organizer's views need the organizer first.
const std::vector<PanelWords>& PanelTable() {
  // Built on first call. Names are compared after upper-casing, so every entry is upper case.
  static const std::vector<PanelWords> table = {
      {"ORGANIZER", {"PADDSHOW"}},
      {"ADDRESS", {"PADDSHOW", "PADDSHOWADDRESS"}},
      {"AGENDA", {"PADDSHOW", "PADDSHOWAGENDA"}},
      {"CALENDAR", {"PADDSHOW", "PADDSHOWCALENDER"}},
      {"LOGBOOK", {"PADDSHOW", "PADDSHOWLOGBOOK"}},
      {"NOTES", {"PADDSHOW", "PADDSHOWNOTES"}},
      {"TODO", {"PADDSHOW", "PADDSHOWTODO"}},
      {"EXPLORER", {"EXPLORERSHOW"}},
      {"BROWSER", {"BROWSERSHOW"}},
      {"DATABASE", {"DATABASESHOW"}},
      {"ENGINEERING", {"ENGINEERINGSHOW"}},
      {"SECURITY", {"SECURITYSHOW"}},
      {"SHUTDOWN", {"SHUTDOWNSHOW"}},
      {"ABOUT", {"ABOUTSHOW"}},
  };
  return table;
}

void Fault(CommandLine& line, QString text) {
  // Only the first fault is kept, so later checks cannot replace the earliest message.
  if (line.error.isEmpty()) line.error = std::move(text);
}

QSize ReadScreen(CommandLine& line) {
  if (!line.values.contains(kScreen)) {
    Fault(line, QStringLiteral("--screen WIDTHxHEIGHT is needed"));
    // An empty size on failure, with the fault already recorded.
    return {};
  }
  const std::optional<QSize> size = ParseSize(line.values[kScreen]);
  if (!size || !IsSupportedScreen(*size)) {
    Fault(line, QStringLiteral("bad screen size %1: the layouts are 800, 1024 and 1152 pixels wide, or wide ones "
                               "1280x800, 1366x768 and 1920x1080")
                    .arg(line.values[kScreen]));
    return {};
  }
  return *size;
}

QStringList ReadShowWords(CommandLine& line) {
  if (!line.values.contains(kPanel)) return {};
  // Case and surrounding spaces are ignored: " notes " matches NOTES.
  const QString name = line.values[kPanel].trimmed().toUpper();
  for (const PanelWords& panel : PanelTable()) {
    if (name == QLatin1String(panel.name)) return panel.words;
  }
  Fault(line, QStringLiteral("unknown panel %1 (one of %2)")
                  .arg(line.values[kPanel], PreviewPanelNames().join(QStringLiteral(", "))));
  // No --panel and an unknown panel both give no words; only the unknown one records a fault.
  return {};
}

}  // namespace

// No flag options and four valued ones.
OptionSet PreviewOptions() { return {{}, {kScreen, kPanel, kTheme, kOutput}}; }

QStringList PreviewPanelNames() {
  QStringList names;
  for (const PanelWords& panel : PanelTable()) names << QLatin1String(panel.name);
  return names;
}

PreviewRequest ReadPreviewRequest(CommandLine& line) {
  PreviewRequest request;
  // Nothing else is checked when help, version or a parse error already decides the answer.
  if (line.help || line.version || !line.error.isEmpty()) return request;
  if (line.operands.size() != 1) Fault(line, QStringLiteral("one THEMES_FOLDER is needed"));
  // The first operand is still taken when there are several, though the fault above decides the
  // exit.
  if (!line.operands.isEmpty()) request.themesFolder = line.operands.front();
  request.screen = ReadScreen(line);
  request.showWords = ReadShowWords(line);
  if (line.values.contains(kTheme)) request.theme = line.values[kTheme];
  // theme starts as Default, so this fires only for a --theme given with an empty value.
  if (request.theme.isEmpty()) Fault(line, QStringLiteral("--theme needs a NAME"));
  request.output = line.values.value(kOutput);
  if (request.output.isEmpty()) Fault(line, QStringLiteral("-o OUT.png is needed"));
  return request;
}

}  // namespace orvax::theme
