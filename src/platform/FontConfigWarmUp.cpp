/*
 * Starts a thread that initialises fontconfig, then has Qt enumerate the installed font families.
 */
#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

namespace orvax {

std::jthread WarmUpFontConfig() {
  return std::jthread([] {
    FcInit();
    QFontDatabase::families();
  });
}

}  // namespace orvax
