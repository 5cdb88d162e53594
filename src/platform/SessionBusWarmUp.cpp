#include "platform/SessionBusWarmUp.h"

#include <QDBusConnection>

namespace orvax {

std::jthread ConnectSessionBusAhead() {
  return std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace orvax
