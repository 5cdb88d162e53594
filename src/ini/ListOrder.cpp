#include "ini/ListOrder.h"

#include <QChar>
#include <algorithm>
#include <cstring>

namespace orvax {
namespace {

// Where two texts first differ in a code unit, four at a time.
qsizetype CommonLength(const char16_t* a, const char16_t* b, qsizetype size) {
  qsizetype i = 0;
  for (; i + 4 <= size; i += 4) {
    if (std::memcmp(a + i, b + i, 4 * sizeof(char16_t)) != 0) break;
  }
  while (i < size && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

bool SortsBefore(const QString& a, const QString& b) {
  // Neighbours in a sorted list share long beginnings (dates, times, names), and what is equal
  // code unit by code unit is equal ignoring case: only the rest is compared letter by letter. A
  // character is never split, or its case could not be folded.
  qsizetype common = CommonLength(QStringView(a).utf16(), QStringView(b).utf16(), std::min(a.size(), b.size()));
  if (common > 0 && QChar::isHighSurrogate(a.at(common - 1).unicode())) --common;
  const QStringView restOfA = QStringView(a).sliced(common);
  const QStringView restOfB = QStringView(b).sliced(common);
  const int order = restOfA.compare(restOfB, Qt::CaseInsensitive);
  return order != 0 ? order < 0 : restOfA < restOfB;
}

}  // namespace orvax
