#include "shell/mod_Ini.h"

#include "platform/StockDialogs.h"
#include "shell/Shell.h"

namespace orvax {

bool ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file) {
  shell.IniValue.clear();
  switch (shell.ini.Read(file, section, key, shell.IniValue)) {
    case IniStore::Status::Ok:
      if (shell.IniValue != u"NotFound") return true;
      shell.IniValue.clear();
      return false;
    case IniStore::Status::Failed:
    case IniStore::Status::Invalid:
    case IniStore::Status::Denied:
      shell.services.dialogs.Message(QStringLiteral("Error Retrieving Key"), QString(), MessageIcon::None);
      return false;
    case IniStore::Status::NotFound:
      break;
  }
  return false;
}

bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file) {
  shell.IniValue.clear();
  switch (shell.ini.Write(file, edits)) {
    case IniStore::Status::Ok:
      return true;
    case IniStore::Status::Invalid:
    case IniStore::Status::Denied:  // a read-only file is the user's wish: say why nothing changed
      shell.services.dialogs.Message(QStringLiteral("Error Writing Key"), QString(), MessageIcon::None);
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
