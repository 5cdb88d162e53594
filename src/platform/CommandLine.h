#pragma once
// The command lines of the program and its tools, read the same way by each: long options as
// "--name", "--name=value" or "--name value"; "--" ends the options; every other word is an
// operand. Every command knows --help (or -h) and --version.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvax {

struct OptionSet {
  QStringList flags;   // options without a value, as "--fit"
  QStringList valued;  // options that take one, as "--window"
  // Options only before the first operand, for commands whose operands are free text that may
  // begin with "-" (a value to store, a text to encode).
  bool optionsFirst = false;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  QStringList flags;               // the flags given
  QHash<QString, QString> values;  // the valued options given; the last of a name wins
  QStringList operands;
  QString error;  // one line naming the first fault; empty when the line is good
};

CommandLine ParseCommandLine(const QStringList& arguments, const OptionSet& options);

// The words after the program's name, in the locale's encoding; needs no application object, so
// that a command can answer its line before one is made (and says what it has to say).
QStringList ArgumentsOf(int argc, char** argv);

// "WIDTHxHEIGHT" (blanks around the numbers allowed, "x" in either case) with both numbers above
// zero; nullopt for anything else.
std::optional<QSize> ParseSize(const QString& text);

// What every command does first with its line: --help prints `usage` to stdout, --version prints
// "PROGRAM VERSION", a fault prints one line "PROGRAM: fault (see PROGRAM --help)" to stderr. The
// exit code (0, or 2 for a fault) when the command should stop there; nullopt when it goes on.
std::optional<int> AnswerCommonOptions(const CommandLine& line, const char* program, const char* usage);

}  // namespace orvax
