// orvax-theme FOLDER: draws the bundled Default theme into FOLDER/Themes and its sample database
// into FOLDER/Database. orvax-theme preview: draws a theme as the shell lays it out.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <exception>
#include <iostream>

#include "AppIcon.h"
#include "DefaultTheme.h"
#include "platform/CommandLine.h"
#include "preview/ThemePreview.h"

namespace {

constexpr char kUsage[] =
    "usage: orvax-theme FOLDER | --icon FILE.png | --help | --version\n"
    "       orvax-theme preview THEMES_FOLDER --screen WIDTHxHEIGHT [...] -o OUT.png (see preview --help)\n"
    "Writes the Default theme into FOLDER/Themes: Default.ini, Default800.ini, Default1024.ini,\n"
    "Default1152.ini and the picture and sound folder Default/; the sample database into\n"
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
      std::cerr << "orvax-theme: cannot write " << sized.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = orvax::ArgumentsOf(argc, argv);
  if (!arguments.isEmpty() && arguments.front() == u"preview") {
    return orvax::theme::PreviewCommand(arguments.mid(1), argc, argv);
  }
  const QString iconOption = QStringLiteral("--icon");
  orvax::CommandLine line = orvax::ParseCommandLine(arguments, {{}, {iconOption}});
  const bool icon = line.values.contains(iconOption);
  if (line.error.isEmpty() && !line.help && !line.version && line.operands.size() != (icon ? 0 : 1)) {
    line.error = icon ? QStringLiteral("--icon takes no FOLDER") : QStringLiteral("one FOLDER is needed");
  }
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(line, "orvax-theme", kUsage)) return *exitCode;
  // Drawing labels needs fonts, not a screen: never depend on a display at build time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (icon) return WriteIcon(line.values[iconOption]);
  try {
    orvax::theme::WriteDefaultTheme(line.operands.front());
  } catch (const std::exception& error) {
    std::cerr << "orvax-theme: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
