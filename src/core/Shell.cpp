/*
 * Now reads the clock service when one is set, and the system clock otherwise.
 */
#include "core/Shell.h"

#include "platform/Clock.h"

namespace orvax {

QDateTime Shell::Now() const {
  return services.clock != nullptr ? services.clock->Now() : QDateTime::currentDateTime();
}

}  // namespace orvax
