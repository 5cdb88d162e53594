#include "shell/IniAccess.h"

#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

const QString kWriteError = QStringLiteral("Error Writing Key");

// One read fault of a file is one message, naming the file, until the file reads again.
void TellReadFault(Shell& shell, const QString& file) {
  if (shell.ReadFaultsTold.contains(file)) return;
  shell.ReadFaultsTold.insert(file);
  shell.services.dialogs.Message(QStringLiteral("Error Retrieving Key\n") + file, QString(), MessageIcon::None);
}

void FileReads(Shell& shell, const QString& file) {
  if (!shell.ReadFaultsTold.isEmpty()) shell.ReadFaultsTold.remove(file);
}

// Tells a file's fault once, or forgets a told one once the file reads again; true when found.
bool Found(Shell& shell, IniStore::Status status, const QString& file) {
  switch (status) {
    case IniStore::Status::Ok:
      FileReads(shell, file);
      return true;
    case IniStore::Status::Failed:
    case IniStore::Status::Invalid:
    case IniStore::Status::Denied:
      TellReadFault(shell, file);
      return false;
    case IniStore::Status::NotFound:
      FileReads(shell, file);
      break;
  }
  return false;
}

// A key holding this word reads as missing.
constexpr std::string_view kNotFound = "NotFound";
bool SaysNotFound(const QString& value) { return value == QLatin1StringView(kNotFound); }

}  // namespace

std::optional<QString> ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file) {
  QString value;
  if (!Found(shell, shell.ini.Read(file, section, key, value), file) || SaysNotFound(value)) return std::nullopt;
  return value;
}

void ReadIniSection(Shell& shell, const QString& section, const QString& file, const IniDocument::KeyVisitor& visit) {
  Found(shell,
        shell.ini.ReadSection(file, section,
                              [&](std::string_view name, const IniDocument::SectionValue& value) {
                                if (value.Ascii() != kNotFound) visit(name, value);
                              }),
        file);
}

bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file, WriteFailure failure) {
  const IniStore::Status status =
      shell.ini.Write(file, edits, shell.IsPrivateFile(file) ? NewFileAccess::Private : NewFileAccess::Shared);
  if (status == IniStore::Status::Ok) {
    shell.WriteFaultsTold.Worked(file);
    return true;
  }
  if (failure == WriteFailure::ToldByCaller) return false;
  if (status == IniStore::Status::Invalid) {  // the text, not the file: every refusal is told
    shell.services.dialogs.Message(kWriteError, QString(), MessageIcon::None);
  } else if (!shell.ReadFaultsTold.contains(file)) {  // a read-only file or folder, a full disk
    TellWriteFaultOnce(shell, file, kWriteError);
    // A file that neither reads nor writes (a folder in its place) is one fault: told once,
    // whichever comes first, until the file reads again.
    shell.ReadFaultsTold.insert(file);
  }
  return false;
}

bool WriteIni(Shell& shell, const QString& section, const QString& key, const QString& value, const QString& file,
              WriteFailure failure) {
  return WriteIniBatch(shell, {IniEdit{section, key, value}}, file, failure);
}

void TellWriteFaultOnce(Shell& shell, const QString& file, const QString& message) {
  if (shell.WriteFaultsTold.FirstTime(file, message)) {
    shell.services.dialogs.Message(message + u'\n' + file, QString(), MessageIcon::None);
  }
}

}  // namespace orvax
