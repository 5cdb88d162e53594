#include "shell/mod_Ini.h"

#include "platform/StockDialogs.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

// One fault of a file is one message, naming the file, until the file reads or writes again.
void TellFault(Shell& shell, const QString& what, const QString& file) {
  if (shell.IniFaultsTold.contains(file)) return;
  shell.IniFaultsTold.insert(file);
  shell.services.dialogs.Message(what + u'\n' + file, QString(), MessageIcon::None);
}

void FileWorks(Shell& shell, const QString& file) {
  if (!shell.IniFaultsTold.isEmpty()) shell.IniFaultsTold.remove(file);
}

// Tells a file's fault once, or forgets a told one once the file reads again; true when found.
bool Found(Shell& shell, IniStore::Status status, const QString& file) {
  switch (status) {
    case IniStore::Status::Ok:
      FileWorks(shell, file);
      return true;
    case IniStore::Status::Failed:
    case IniStore::Status::Invalid:
    case IniStore::Status::Denied:
      TellFault(shell, QStringLiteral("Error Retrieving Key"), file);
      return false;
    case IniStore::Status::NotFound:
      FileWorks(shell, file);
      break;
  }
  return false;
}

// A key holding this word reads as missing.
constexpr std::string_view kNotFound = "NotFound";
bool SaysNotFound(const QString& value) { return value == QLatin1StringView(kNotFound); }

}  // namespace

bool ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file) {
  shell.IniValue.clear();
  if (Found(shell, shell.ini.Read(file, section, key, shell.IniValue), file) && !SaysNotFound(shell.IniValue)) {
    return true;
  }
  shell.IniValue.clear();
  return false;
}

void ReadIniSection(Shell& shell, const QString& section, const QString& file, const IniDocument::KeyVisitor& visit) {
  Found(shell,
        shell.ini.ReadSection(file, section,
                              [&](std::string_view name, const IniDocument::SectionValue& value) {
                                if (value.Ascii() != kNotFound) visit(name, value);
                              }),
        file);
}

bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file) {
  shell.IniValue.clear();
  switch (shell.ini.Write(file, edits)) {
    case IniStore::Status::Ok:
      FileWorks(shell, file);
      return true;
    case IniStore::Status::Invalid:  // the text, not the file: every refusal is told
      shell.services.dialogs.Message(QStringLiteral("Error Writing Key"), QString(), MessageIcon::None);
      return false;
    case IniStore::Status::Denied:  // a read-only file is the user's wish: say why nothing changed
      TellFault(shell, QStringLiteral("Error Writing Key"), file);
      return false;
    case IniStore::Status::Failed:  // a read-only folder or a full disk: nothing stored, nothing said
    case IniStore::Status::NotFound:
      break;
  }
  return false;
}

bool WriteIni(Shell& shell, const QString& section, const QString& key, const QString& value, const QString& file) {
  return WriteIniBatch(shell, {IniEdit{section, key, value}}, file);
}

}  // namespace orvax
