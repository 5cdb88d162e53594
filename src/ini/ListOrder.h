#pragma once
// The order of the system's sorted lists.

#include <QString>

namespace orvax {

// Case-insensitive from the first character on, so digits come before letters; texts that differ
// only in case order by their exact code units, which keeps the order of a list independent of
// the order its entries were added in.
bool SortsBefore(const QString& a, const QString& b);

}  // namespace orvax
