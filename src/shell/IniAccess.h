#pragma once
// The only access path to every INI file of the shell.

#include <QString>
#include <optional>
#include <vector>

#include "ini/IniStore.h"

namespace orvax {

class Shell;

// The value of `key` in `section` of `file`. A missing file, section or key, and a key whose value
// is "NotFound", count as not found.
std::optional<QString> ReadIni(Shell& shell, const QString& section, const QString& key, const QString& file);

// Calls `visit` for every key of `section` of `file` that ReadIni would find, with its value, in
// the order of the file: the name as the store's index knows it (trimmed, case-folded, UTF-8).
// Faults are told as ReadIni tells them.
void ReadIniSection(Shell& shell, const QString& section, const QString& file, const IniDocument::KeyVisitor& visit);

// Who tells the user that a write failed. A write the program makes on its own tells a fault of its
// file once, naming the file, until a write of that file works (see WriteFaultMemory); text that
// cannot be one INI line is told at every refusal. A save the user asked for answers with its own
// message instead, every time.
enum class WriteFailure { ToldOnce, ToldByCaller };

// Writes `key` = `value` into `section` of `file`, creating both as needed; false when nothing was
// stored.
bool WriteIni(Shell& shell, const QString& section, const QString& key, const QString& value, const QString& file,
              WriteFailure failure = WriteFailure::ToldOnce);

// Many keys of one file in one commit; the same result as one WriteIni per edit, in order.
bool WriteIniBatch(Shell& shell, const std::vector<IniEdit>& edits, const QString& file,
                   WriteFailure failure = WriteFailure::ToldOnce);

// `message`, a line break and `file` in a message box, unless the user was told it since the last
// write of `file` that worked: for writes of files that are not INI files.
void TellWriteFaultOnce(Shell& shell, const QString& file, const QString& message);

}  // namespace orvax
