/*
 * Parses a command's words into operands, flags, valued options and the help and version requests,
 * keeping only the first fault it meets. AnswerCommonOptions then reads that result to decide
 * whether the command stops with an exit code. ArgumentsOf supplies the words. ParseSize reads a
 * size given as a value or operand.
 */
#include "platform/CommandLine.h"

#include <QRegularExpression>
#include <cstdio>

namespace orvax {
namespace {

const QString kEndOfOptions = QStringLiteral("--");

// A lone "-" is not an option, so it lands among the operands.
bool IsOption(const QString& word) { return word.startsWith(u'-') && word != u"-"; }

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const OptionSet& options) {
  CommandLine line;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (optionsEnded || !IsOption(word)) {
      line.operands << word;
      // With optionsFirst, the first operand ends the options: {"hi", "--fit"} gives the operands
      // {"hi", "--fit"}.
      optionsEnded = optionsEnded || options.optionsFirst;
      continue;
    }
    if (word == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    // "--window=640x480" splits into the name "--window" and the value "640x480". Flags are
    // matched on the whole word, so "--fit=1" is an unknown option.
    const qsizetype equals = word.indexOf(u'=');
    const QString name = equals < 0 ? word : word.left(equals);
    if (options.valued.contains(name)) {
      if (equals >= 0) {
        line.values[name] = word.mid(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next word is taken as the value even when it starts with "-"; ++i keeps the loop
        // from reading it again as an option.
        line.values[name] = arguments[++i];
      } else if (line.error.isEmpty()) {
        line.error = QStringLiteral("option %1 needs a value").arg(name);
      }
      continue;
    }
    const bool known = word == u"--help" || word == u"-h" || word == u"--version" || options.flags.contains(word);
    if (!known) {
      if (line.error.isEmpty()) line.error = QStringLiteral("unknown option %1").arg(word);
      continue;
    }
    if (word == u"--help" || word == u"-h") {
      line.help = true;
    } else if (word == u"--version") {
      line.version = true;
    } else if (!line.flags.contains(word)) {
      line.flags << word;
    }
  }
  return line;
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

std::optional<QSize> ParseSize(const QString& text) {
  // Compiled once and shared. Six digits at most keep toInt in range, and "0x5" matches here but
  // is refused below.
  static const QRegularExpression kSize(QStringLiteral("^\\s*(\\d{1,6})\\s*[xX]\\s*(\\d{1,6})\\s*$"));
  const QRegularExpressionMatch match = kSize.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
  return size;
}

std::optional<int> AnswerCommonOptions(const CommandLine& line, const char* program, const char* usage) {
  // A fault wins over --help: a script that passes a wrong option should hear of it.
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", program, qPrintable(line.error), program);
    return 2;
  }
  if (line.help) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (line.version) {
    std::printf("%s %s\n", program, ORVAX_VERSION);
    return 0;
  }
  return std::nullopt;
}

}  // namespace orvax
