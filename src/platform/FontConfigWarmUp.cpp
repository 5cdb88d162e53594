#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFontDatabase>

namespace orvax {

std::jthread WarmUpFontConfig() {
  return std::jthread([] {
    // Meanwhile the main thread, the window system and the session bus answer each other in turn;
    // a thread that only works ahead gives way to them whenever they are ready to run.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    FcInit();
    QFontDatabase::families();
  });
}

}  // namespace orvax
