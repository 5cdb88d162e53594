#pragma once
// What a layout file holds that the schema does not know, found line by line as the shell's INI
// reader walks it: section headers it reads otherwise than they look, sections and keys it never
// reads because one of the same name came first, and sections and keys it does not read at all,
// with the known name nearest to each.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ThemeCheck.h"
#include "ini/IniDocument.h"
#include "skin/ThemeSchema.h"

namespace orvax::theme_check {

// The findings of the layout file `file`, whose bytes are `bytes` and whose index is `ini`.
std::vector<Finding> CheckLayoutLines(const QString& file, const QByteArray& bytes, const IniDocument& ini,
                                      const std::vector<theme_schema::SectionRule>& schema);

// The name of `candidates` nearest to `name` (letter case aside) when a slip of the keyboard could
// have made one of the other: at most two letters left out, added, changed or swapped, fewer in a
// short name. Nothing when none is that near.
std::optional<QString> NearestName(const QString& name, const QStringList& candidates);

}  // namespace orvax::theme_check
