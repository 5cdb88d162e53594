/*
 * Parses the shell's arguments with the shared parser, then adds its own faults only when none is
 * recorded yet, so the first fault found is the one reported.
 */
#include "app/ShellCommandLine.h"

namespace orvax {
namespace {

const QString kFit = QStringLiteral("--fit");
const QString kRegister = QStringLiteral("--register-components");
const QString kSession = QStringLiteral("--session");
const QString kWindow = QStringLiteral("--window");

}  // namespace

ShellCommandLine ParseShellCommandLine(const QStringList& arguments) {
  ShellCommandLine shell;
  // The first set holds the options read as flags, and the second the one option read with a
  // value.
  shell.line = ParseCommandLine(arguments, {{kFit, kRegister, kSession}, {kWindow}});
  CommandLine& line = shell.line;
  shell.fit = line.flags.contains(kFit);
  shell.registerComponents = line.flags.contains(kRegister);
  shell.session = line.flags.contains(kSession);
  shell.programDir = line.operands.join(u' ');
  if (line.values.contains(kWindow)) {
    shell.window = ParseSize(line.values[kWindow]);
    if (!shell.window && line.error.isEmpty()) {
      line.error = QStringLiteral("%1 wants WIDTHxHEIGHT, as 1024x768, not \"%2\"").arg(kWindow, line.values[kWindow]);
    }
  }
  // Checked after the size, so a bad size is reported rather than the clash.
  if (shell.fit && line.values.contains(kWindow) && line.error.isEmpty()) {
    line.error = QStringLiteral("%1 and %2 exclude each other").arg(kFit, kWindow);
  }
  return shell;
}

}  // namespace orvax
