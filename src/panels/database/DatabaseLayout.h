#pragma once
// The database panel's theme section as a typed layout, read at every show. Absent or malformed
// lines are nothing.

#include <QString>
#include <optional>

#include "skin/ElementRecord.h"

namespace orvax {

class Shell;

struct DatabaseLayout {
  std::optional<QString> background;
  std::optional<ElementRecord> text;
  std::optional<ElementRecord> startPicture;
  std::optional<ElementRecord> entryMovie;
  std::optional<ElementRecord> decorMovie;
  std::optional<ElementRecord> list;
  std::optional<ElementRecord> input;
  std::optional<ElementRecord> meter;
};
DatabaseLayout ReadDatabaseLayout(Shell& shell);

// The sounds of a listing or a search, read when one runs; absent ones are empty names.
struct DatabaseSounds {
  QString found;
  QString none;
};
DatabaseSounds ReadDatabaseSounds(Shell& shell);

}  // namespace orvax
