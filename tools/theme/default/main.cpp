// orvax-theme-draw FOLDER: draws the bundled Default theme into FOLDER/Themes and its sample
// database into FOLDER/Database. orvax-theme-draw --icon FILE.png: draws the shell's icon. The
// build runs it; theme authors use orvax-theme.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <exception>
#include <iostream>

#include "AppIcon.h"
#include "DefaultTheme.h"
#include "platform/CommandLine.h"

namespace {

constexpr char kUsage[] =
    "usage: orvax-theme-draw FOLDER | --icon FILE.png | --help | --version\n"
    "Writes the Default theme into FOLDER/Themes: Default.ini, the layouts Default800.ini,\n"
    "Default1024.ini and Default1152.ini, the wide ones Default1280.ini, Default1366.ini and\n"
    "Default1920.ini, and the picture and sound folder Default/; the sample database into\n"
    "FOLDER/Database.\n"
    "--icon writes the shell's icon instead, as FILE-48.png and FILE-256.png.\n";

// The icon at the sizes that menus and launchers ask for, as FILE's name with the size before its
// extension: icon.png becomes icon-48.png and icon-256.png.
int WriteIcon(const QString& file) {
  constexpr int kSizes[] = {48, 256};
  const QFileInfo target(file);
  for (int size : kSizes) {
    const QString sized =
        target.dir().filePath(QStringLiteral("%1-%2.%3").arg(target.completeBaseName()).arg(size).arg(target.suffix()));
    if (!orvax::theme::AppIcon(size).save(sized)) {
      std::cerr << "orvax-theme-draw: cannot write " << sized.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QString iconOption = QStringLiteral("--icon");
  orvax::CommandLine line = orvax::ParseCommandLine(orvax::ArgumentsOf(argc, argv), {{}, {iconOption}});
  const bool icon = line.values.contains(iconOption);
  if (line.error.isEmpty() && !line.help && !line.version && line.operands.size() != (icon ? 0 : 1))
    line.error = icon ? QStringLiteral("--icon takes no FOLDER") : QStringLiteral("one FOLDER is needed");
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(line, "orvax-theme-draw", kUsage))
    return *exitCode;
  // Drawing labels needs fonts, not a screen: never depend on a display at build time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (icon) return WriteIcon(line.values[iconOption]);
  try {
    orvax::theme::WriteDefaultTheme(line.operands.front());
  } catch (const std::exception& error) {
    std::cerr << "orvax-theme-draw: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
