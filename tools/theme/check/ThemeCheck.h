#pragma once
// The theme checker: reads a theme as the shell would and tells what the shell would stumble on,
// file by file and line by line, without starting the shell.

#include <QString>
#include <vector>

namespace orvax::theme_check {

enum class Level { Warning, Error };

struct Finding {
  QString file;  // the path of the file, as found in the themes folder
  int line = 0;  // counted from 1; 0 for the file (or folder) as a whole
  Level level = Level::Error;
  QString text;

  bool operator==(const Finding&) const = default;
};

// "FILE:LINE: error: text", or "FILE: warning: text" for the file as a whole: the form editors
// jump from.
QString FormatFinding(const Finding& finding);

// The theme the shell would choose in the program folder around `themesFolder`: the one its
// startup.ini names in GENERAL "theme", else "Default".
QString ChosenTheme(const QString& themesFolder);

// Checks the theme `name` of `themesFolder`: its index file NAME.ini, when there is one, for the
// theme folder; then the layout file of every supported screen (NAME800.ini, NAME1024.ini,
// NAME1152.ini) and of each wide screen the theme carries a layout for (NAME1280.ini,
// NAME1366.ini, NAME1920.ini), every section and key the shell reads of it: keys the shell ends without (errors)
// or goes on without (warnings), element lines, numbers, flags and colours the shell can read,
// pictures, animations, movies and sounds that are there and decode, command words the shell
// knows, and elements that lie inside their screen, panel, inlay or dialog. A missing layout file
// is one error. Each file's findings come in line order.
std::vector<Finding> CheckTheme(const QString& themesFolder, const QString& name);

// Whether any finding is an error.
bool HasError(const std::vector<Finding>& findings);

}  // namespace orvax::theme_check
