#pragma once
// The process-wide state of the shell, owned by main and handed by reference to every form and
// module. Tests make a fresh one with fake services.

#include <QString>

#include "core/IniStore.h"

namespace orvax {

class StockDialogs;

struct ShellServices {
  StockDialogs& dialogs;
};

class Shell {
 public:
  explicit Shell(ShellServices services) : services(services) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  ShellServices services;

  // Program directory, always ending in "/".
  QString ProgramDir;
  // The value of the last successful ReadIni; both ReadIni and WriteIni empty it first.
  QString IniValue;

  IniStore ini;
};

}  // namespace orvax
