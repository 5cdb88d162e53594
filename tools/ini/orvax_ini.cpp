// orvax-ini: reads and writes the shell's INI files from scripts, with the same rules as the shell.

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "ini/DigitCode.h"
#include "ini/IniDocument.h"
#include "platform/CommandLine.h"
#include "platform/PathResolver.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace {

// Exit codes: 0 on success, kNotFound only when get finds the file but not the key, and kError for
// every other failure.
constexpr int kNotFound = 1;
constexpr int kError = 2;

// Printed by AnswerCommonOptions for --help.
const char* const kUsage =
    "Usage:\n"
    "  orvax-ini get FILE SECTION KEY        print the value; exit 1 when it is not there\n"
    "  orvax-ini set FILE SECTION KEY VALUE  store the value (the file is created when missing)\n"
    "  orvax-ini encode TEXT                 print TEXT as three digits per character\n"
    "  orvax-ini decode DIGITS               print the text that DIGITS encode\n"
    "  orvax-ini --help                      show this help\n"
    "  orvax-ini --version                   show the version\n"
    "Section and key names ignore letter case; so do file names.\n";

// Store messages go to stderr: there is nobody to click a box.
class StderrDialogs : public orvax::StockDialogs {
 public:
  // The title and icon are dropped; only the text reaches stderr, with the tool's prefix.
  void Message(const QString& text, const QString&, orvax::MessageIcon) override {
    std::fprintf(stderr, "orvax-ini: %s\n", qPrintable(text));
  }
  // Every prompt gets no answer, so nothing can wait for input.
  std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// Returns kError so that callers can return its result straight from main.
int Fail(const QString& message) {
  std::fprintf(stderr, "orvax-ini: %s\n", qPrintable(message));
  return kError;
}

void Print(const QString& text) { QTextStream(stdout) << text << '\n'; }

int CannotRead(const QString& file, const QString& why) {
  return Fail(QStringLiteral("cannot read %1: %2").arg(file, why));
}

int CannotWrite(const QString& file, const QString& why) {
  return Fail(QStringLiteral("cannot write %1: %2").arg(file, why));
}

// args holds FILE SECTION KEY, three items, as main checks. A Failed read is reported with the
// store's fault text. A missing file is also an error (exit 2), so exit 1 means the file exists
// but holds no such key.
int Get(orvax::Shell& shell, const QStringList& args) {
  const QString& file = args[0];
  QString value;
  if (shell.ini.Read(file, args[1], args[2], value) == orvax::IniStore::Status::Failed)
    return CannotRead(file, shell.ini.FaultText());
  if (!QFileInfo::exists(orvax::ResolvePath(file))) return CannotRead(file, QStringLiteral("no such file"));
  const std::optional<QString> stored = orvax::ReadIni(shell, args[1], args[2], file);
  if (!stored) return kNotFound;
  Print(*stored);
  return 0;
}

// A script gets back exactly what it stored, or is told why not.
std::optional<QString> WhyNotStored(const QString& section, const QString& key, const QString& value) {
  // A value with a storable fault is refused first. Otherwise it is set in an empty in-memory
  // document and read back, and any difference is explained with the value as it would return.
  if (std::optional<QString> fault = orvax::IniDocument::StorableFault(section, key, value))
    return QStringLiteral("cannot store %1").arg(*fault);
  orvax::IniDocument probe;
  probe.Set(section, key, value);
  if (probe.Value(section, key) != value)
    return QStringLiteral("the value would read back as \"%1\": blanks and one pair of quotes around it are dropped")
        .arg(probe.Value(section, key).value_or(QString()));
  return std::nullopt;
}

// The checks run before writing, so the file stays untouched when the value cannot round-trip. Any
// status other than Ok counts as a failure.
int Set(orvax::Shell& shell, const QStringList& args) {
  const QString& file = args[0];
  if (const std::optional<QString> why = WhyNotStored(args[1], args[2], args[3])) return CannotWrite(file, *why);
  if (shell.ini.Write(file, {{args[1], args[2], args[3]}}) != orvax::IniStore::Status::Ok)
    return CannotWrite(file, shell.ini.FaultText());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Values and texts may begin with "-": options count only before the command.
  const orvax::CommandLine line =
      orvax::ParseCommandLine(orvax::ArgumentsOf(argc, argv), {.flags = {}, .valued = {}, .optionsFirst = true});
  // Handles --help and --version and yields their exit code; without them it yields nothing and
  // the run goes on.
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(line, "orvax-ini", kUsage)) return *exitCode;
  QStringList args = line.operands;
  if (args.isEmpty()) return Fail(QStringLiteral("missing command; see orvax-ini --help"));

  // Removing the command leaves only its own arguments, whose count the table checks.
  const QString command = args.takeFirst();
  struct Command {
    const char* name;
    qsizetype arguments;
  };
  // Counts exclude the command itself: "set F S K V" has 4.
  static const Command kCommands[] = {{"get", 3}, {"set", 4}, {"encode", 1}, {"decode", 1}};
  for (const Command& c : kCommands) {
    if (command != QLatin1String(c.name)) continue;
    // The count must match exactly; "set F S K" gives "set takes 4 argument(s)".
    if (args.size() != c.arguments) {
      return Fail(QStringLiteral("%1 takes %2 argument(s); see orvax-ini --help").arg(command).arg(c.arguments));
    }
    // The dialogs object is declared before the shell, so it is destroyed after the shell that
    // refers to it.
    StderrDialogs dialogs;
    orvax::Shell shell({.dialogs = dialogs});
    if (command == u"get") return Get(shell, args);
    if (command == u"set") return Set(shell, args);
    // Only encode and decode reach here, each with one argument.
    Print(command == u"encode" ? orvax::EncodeDigits(args[0]) : orvax::DecodeDigits(args[0]));
    return 0;
  }
  // Reached only when no table name matched the command.
  return Fail(QStringLiteral("unknown command %1; see orvax-ini --help").arg(command));
}
