/*
 * Reads settings text: IsTrueText takes the untrimmed word TRUE in any case, while TextToBoolean
 * trims, accepts true or false words, and otherwise defers to TextToNumber.
 */
#include "ini/TextRules.h"

#include <cmath>
#include <limits>

namespace orvax {

bool IsTrueText(const QString& text) { return text.compare(u"TRUE", Qt::CaseInsensitive) == 0; }

std::optional<bool> TextToBoolean(const QString& text) {
  const QString word = text.trimmed();
  if (word.compare(u"true", Qt::CaseInsensitive) == 0) return true;
  if (word.compare(u"false", Qt::CaseInsensitive) == 0) return false;
  // A number decides by its rounded value, e.g. " 0.4 " rounds to 0 and reads as false.
  if (std::optional<int> number = TextToNumber(word)) return *number != 0;
  return std::nullopt;
}

std::optional<int> TextToNumber(const QString& text) {
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(number) || std::abs(number) > std::numeric_limits<int>::max()) return std::nullopt;
  // lround rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
  return static_cast<int>(std::lround(number));
}

}  // namespace orvax
