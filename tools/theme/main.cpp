// orvax-theme, the tool of theme authors. check THEMES_FOLDER [NAME]: checks a theme as the shell
// reads it. preview: draws a theme as the shell lays it out. new: copies a theme to edit.

#include <QGuiApplication>
#include <QStringList>
#include <iostream>

#include "ThemeCheck.h"
#include "new/NewTheme.h"
#include "platform/CommandLine.h"
#include "preview/ThemePreview.h"

namespace {

// Passed to AnswerCommonOptions together with the parsed line.
constexpr char kUsage[] =
    "usage: orvax-theme check THEMES_FOLDER [NAME] | --help | --version\n"
    "       orvax-theme preview THEMES_FOLDER --screen WIDTHxHEIGHT [...] -o OUT.png (see preview --help)\n"
    "       orvax-theme new NAME [THEMES_FOLDER] [--from THEME] (see new --help)\n"
    "check reads the theme NAME of THEMES_FOLDER (by default the one the startup.ini beside\n"
    "THEMES_FOLDER chooses, else Default) as the shell does and prints what the shell would stumble\n"
    "on, one line each: FILE:LINE: error: text or FILE:LINE: warning: text. Exit code 1 when there\n"
    "is an error.\n"
    "preview draws the theme as the shell lays it out, without a display, into a PNG file.\n"
    "new copies a theme as files of its own, to edit.\n";

const QString kCheck = QStringLiteral("check");

// The findings on stdout; 1 when one of them is an error.
int CheckTheme(const QStringList& operands) {
  // operands[0] is "check", so the themes folder is operands[1]; main calls this only with two or
  // three operands.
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
  // preview and new each parse their own options, so they are dispatched before the generic parse,
  // with the command word dropped by mid(1).
  if (!arguments.isEmpty() && arguments.front() == u"preview") {
    return orvax::theme::PreviewCommand(arguments.mid(1), argc, argv);
  }
  if (!arguments.isEmpty() && arguments.front() == u"new")
    return orvax::theme::NewCommand(arguments.mid(1), argc, argv);
  // Only check reaches this parse, which takes no valued options.
  orvax::CommandLine line = orvax::ParseCommandLine(arguments, {});
  const bool check = !line.operands.isEmpty() && line.operands.front() == kCheck;
  // A command error is set only when parsing succeeded and neither --help nor --version was asked
  // for, so a parse error is kept and help works without a command.
  if (line.error.isEmpty() && !line.help && !line.version) {
    if (!check) {
      line.error = line.operands.isEmpty() ? QStringLiteral("a command is needed: check, preview or new")
                                           : QStringLiteral("unknown command %1").arg(line.operands.front());
    } else if (line.operands.size() < 2 || line.operands.size() > 3) {
      line.error = QStringLiteral("check takes THEMES_FOLDER and an optional NAME");
    }
  }
  // A value means help, version or an error has been answered, and main returns it; otherwise the
  // check runs.
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(line, "orvax-theme", kUsage)) return *exitCode;
  // Reading fonts and pictures needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QT_QPA_PLATFORM is read when the application object is made, so it is set just before.
  QGuiApplication app(argc, argv);
  return CheckTheme(line.operands);
}
