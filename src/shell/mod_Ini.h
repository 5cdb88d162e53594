#pragma once
// The only access path to every INI file of the shell.

#include <QString>
#include <vector>

#include "ini/IniStore.h"

namespace orvax {

class Shell;

// Finds `key` in `section` of `file` and puts its value into shell.IniValue. A missing file,
// section or key, and a key whose value is "NotFound", count as not found.
bool ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file);

// Calls `visit` for every key of `section` of `file` that ReadIni would find, with its value, in
// the order of the file: the name as the store's index knows it (trimmed, case-folded, UTF-8).
// Faults are told as ReadIni tells them; shell.IniValue is left alone.
void ReadIniSection(Shell& shell, const QString& section, const QString& file, const IniDocument::KeyVisitor& visit);

bool WriteIni(Shell& shell, const QString& section, const QString& key, const QString& value, const QString& file);

// Many keys of one file in one commit; the same result as one WriteIni per edit, in order.
bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file);

}  // namespace orvax
