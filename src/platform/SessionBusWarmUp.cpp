#include "platform/SessionBusWarmUp.h"

#include <QDBusConnection>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace orvax {

namespace {

// The process's first connection, this one, makes the toolkit's bus manager and its thread, which
// live until the process ends. The toolkit ends that thread in an exit handler run just before a
// sanitized build's leak check, and the thread may still be on its way out when the check looks:
// the check then reports the thread's data as lost, at random. What is made here is kept for the
// life of the process, so the check passes over it.
void ConnectSessionBus() {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler keptForLife;
#endif
  QDBusConnection::sessionBus();
}

}  // namespace

std::jthread ConnectSessionBusAhead() { return std::jthread(ConnectSessionBus); }

}  // namespace orvax
