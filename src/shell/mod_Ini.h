#pragma once
// The only access path to every INI file of the shell.

#include <QString>
#include <utility>
#include <vector>

#include "ini/IniStore.h"

namespace orvax {

class Shell;

// Finds `key` in `section` of `file` and puts its value into shell.IniValue. A missing file,
// section or key, and a key whose value is "NotFound", count as not found.
bool ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file);

// Every key of `section` of `file` that ReadIni would find, with its value, in no particular
// order: the name as the store's index knows it (trimmed and case-folded). Leaves shell.IniValue
// alone.
std::vector<std::pair<QString, QString>> ReadIniSection(Shell& shell, const QString& section, const QString& file);

bool WriteIni(Shell& shell, const QString& section, const QString& key, const QString& value, const QString& file);

// Many keys of one file in one commit; the same result as one WriteIni per edit, in order.
bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file);

}  // namespace orvax
