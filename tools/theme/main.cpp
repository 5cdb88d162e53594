// orvax-theme FOLDER: draws the bundled Default theme into FOLDER/Themes and its sample database
// into FOLDER/Database. orvax-theme check THEMES_FOLDER [NAME]: checks a theme as the shell reads it.
// orvax-theme preview: draws a theme as the shell lays it out. orvax-theme new: copies a theme to edit.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <exception>
#include <iostream>

#include "AppIcon.h"
#include "DefaultTheme.h"
#include "ThemeCheck.h"
#include "new/NewTheme.h"
#include "platform/CommandLine.h"
#include "preview/ThemePreview.h"

namespace {

constexpr char kUsage[] =
    "usage: orvax-theme FOLDER | --icon FILE.png | check THEMES_FOLDER [NAME] | --help | --version\n"
    "       orvax-theme preview THEMES_FOLDER --screen WIDTHxHEIGHT [...] -o OUT.png (see preview --help)\n"
    "       orvax-theme new NAME [THEMES_FOLDER] [--from THEME] (see new --help)\n"
    "Writes the Default theme into FOLDER/Themes: Default.ini, the layouts Default800.ini,\n"
    "Default1024.ini and Default1152.ini, the wide ones Default1280.ini, Default1366.ini and\n"
    "Default1920.ini, and the picture and sound folder Default/; the sample database into\n"
    "FOLDER/Database.\n"
    "--icon writes the shell's icon instead, as FILE-48.png and FILE-256.png.\n"
    "check reads the theme NAME of THEMES_FOLDER (by default the one the startup.ini beside\n"
    "THEMES_FOLDER chooses, else Default) as the shell does and prints what the shell would stumble\n"
    "on, one line each: FILE:LINE: error: text or FILE:LINE: warning: text. Exit code 1 when there\n"
    "is an error.\n";

const QString kCheck = QStringLiteral("check");

// The icon at the sizes that menus and launchers ask for, as FILE's name with the size before its
// extension: icon.png becomes icon-48.png and icon-256.png.
int WriteIcon(const QString& file) {
  constexpr int kSizes[] = {48, 256};
  const QFileInfo target(file);
  for (int size : kSizes) {
    const QString sized =
        target.dir().filePath(QStringLiteral("%1-%2.%3").arg(target.completeBaseName()).arg(size).arg(target.suffix()));
    if (!orvax::theme::AppIcon(size).save(sized)) {
      std::cerr << "orvax-theme: cannot write " << sized.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}

// The findings on stdout; 1 when one of them is an error.
int CheckTheme(const QStringList& operands) {
  const QString& themes = operands[1];
  const QString name = operands.size() > 2 ? operands[2] : orvax::theme_check::ChosenTheme(themes);
  const std::vector<orvax::theme_check::Finding> findings = orvax::theme_check::CheckTheme(themes, name);
  for (const orvax::theme_check::Finding& finding : findings)
    std::cout << orvax::theme_check::FormatFinding(finding).toStdString() << '\n';
  return orvax::theme_check::HasError(findings) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = orvax::ArgumentsOf(argc, argv);
  if (!arguments.isEmpty() && arguments.front() == u"preview") {
    return orvax::theme::PreviewCommand(arguments.mid(1), argc, argv);
  }
  if (!arguments.isEmpty() && arguments.front() == u"new")
    return orvax::theme::NewCommand(arguments.mid(1), argc, argv);
  const QString iconOption = QStringLiteral("--icon");
  orvax::CommandLine line = orvax::ParseCommandLine(arguments, {{}, {iconOption}});
  const bool icon = line.values.contains(iconOption);
  const bool check = !line.operands.isEmpty() && line.operands.front() == kCheck;
  if (line.error.isEmpty() && !line.help && !line.version) {
    if (check && (icon || line.operands.size() < 2 || line.operands.size() > 3)) {
      line.error = QStringLiteral("check takes THEMES_FOLDER and an optional NAME");
    } else if (!check && line.operands.size() != (icon ? 0 : 1)) {
      line.error = icon ? QStringLiteral("--icon takes no FOLDER") : QStringLiteral("one FOLDER is needed");
    }
  }
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(line, "orvax-theme", kUsage)) return *exitCode;
  // Drawing labels needs fonts, not a screen: never depend on a display at build time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (icon) return WriteIcon(line.values[iconOption]);
  if (check) return CheckTheme(line.operands);
  try {
    orvax::theme::WriteDefaultTheme(line.operands.front());
  } catch (const std::exception& error) {
    std::cerr << "orvax-theme: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
