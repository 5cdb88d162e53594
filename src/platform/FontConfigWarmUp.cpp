#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace orvax {

std::jthread WarmUpFontConfig() {
  return std::jthread([] { FcInit(); });
}

}  // namespace orvax
