/*
 * Turns the DATABASE theme section into the typed layout and sounds. Each element key is read
 * through ThemeElement and the background through ThemeValue, all under the one section name built
 * once below.
 */
#include "panels/database/DatabaseLayout.h"

#include "panels/database/DatabaseKeys.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

using namespace database_keys;

const QString kDatabase = QLatin1String(kSection);

std::optional<ElementRecord> Element(Shell& shell, const char* key) {
  return ThemeElement(shell, kDatabase, QLatin1String(key));
}

// A sound line that is absent gives an empty name rather than nothing, so both fields of
// DatabaseSounds always hold a string.
QString Sound(Shell& shell, const char* key) {
  return ThemeValue(shell, kDatabase, QLatin1String(key)).value_or(QString());
}

}  // namespace

DatabaseLayout ReadDatabaseLayout(Shell& shell) {
  return {ThemeValue(shell, kDatabase, QLatin1String(kBackground)),
          Element(shell, kText),
          Element(shell, kStartPicture),
          Element(shell, kEntryMovie),
          Element(shell, kDecorMovie),
          Element(shell, kList),
          Element(shell, kInput),
          Element(shell, kMeter)};
}

DatabaseSounds ReadDatabaseSounds(Shell& shell) { return {Sound(shell, kSoundFound), Sound(shell, kSoundNone)}; }

}  // namespace orvax
