// orvax-theme FOLDER: draws the bundled Default theme into FOLDER/Themes and its sample database
// into FOLDER/Database.

#include <QGuiApplication>
#include <QStringList>
#include <exception>
#include <iostream>

#include "DefaultTheme.h"

namespace {

constexpr char kUsage[] =
    "usage: orvax-theme FOLDER\n"
    "Writes the Default theme into FOLDER/Themes: Default.ini, Default800.ini, Default1024.ini,\n"
    "Default1152.ini and the picture and sound folder Default/; the sample database into\n"
    "FOLDER/Database.\n";

}  // namespace

int main(int argc, char** argv) {
  // Drawing labels needs fonts, not a screen: never depend on a display at build time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  if (args == QStringList{QStringLiteral("--help")}) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() != 1 || args.front().startsWith(QLatin1Char('-'))) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    orvax::theme::WriteDefaultTheme(args.front());
  } catch (const std::exception& error) {
    std::cerr << "orvax-theme: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
