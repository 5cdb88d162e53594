#include "ini/ListOrder.h"

namespace orvax {

bool SortsBefore(const QString& a, const QString& b) {
  const int order = QString::compare(a, b, Qt::CaseInsensitive);
  return order != 0 ? order < 0 : a < b;
}

}  // namespace orvax
