#pragma once
// The shell's own command line: orvax-terminal [--fit | --window WIDTHxHEIGHT] [--session]
// [--register-components] [PROGRAM_FOLDER].

#include <QSize>
#include <QString>
#include <optional>

#include "platform/CommandLine.h"

namespace orvax {

struct ShellCommandLine {
  CommandLine line;  // --help, --version and the first fault, for AnswerCommonOptions
  bool fit = false;
  bool registerComponents = false;
  bool session = false;  // run as the login session
  // The screen the shell takes, in a window of that size, over the real one and over the
  // startup.ini key.
  std::optional<QSize> window;
  // The operands joined by single spaces, so that a folder name with blanks may come unquoted;
  // "" when none is given.
  QString programDir;
};

// A bad size, a --window without one, and --fit together with --window are faults of the line.
ShellCommandLine ParseShellCommandLine(const QStringList& arguments);

}  // namespace orvax
