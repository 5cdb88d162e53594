/*
 * Prints a Notice for googletest as its text, then its alignment, severity, buttons and alarm as
 * plain numbers.
 */
#pragma once
// Readable failure messages for the requester's notices.

#include <ostream>

#include "dialogs/Notice.h"
#include "support/QtPrinters.h"

namespace orvax {

inline void PrintTo(const Notice& notice, std::ostream* os) {
  // Uses the QString printer, so the text shows in quotes.
  PrintTo(notice.text, os);
  *os << " (alignment " << static_cast<int>(notice.alignment) << ", severity " << static_cast<int>(notice.severity)
      << ", buttons " << static_cast<int>(notice.buttons) << ", alarm " << static_cast<int>(notice.alarm) << ')';
}

}  // namespace orvax
