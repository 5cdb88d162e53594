/*
 * Fills in for absent services: with no clock the system's current time is used, and with no
 * program control Qt's application event loop is told to exit.
 */
#include "shell/Shell.h"

#include <QCoreApplication>

#include "platform/Clock.h"
#include "platform/ProgramControl.h"

namespace orvax {

QDateTime Shell::Now() const {
  return services.clock != nullptr ? services.clock->Now() : QDateTime::currentDateTime();
}

void Shell::EndProgram(int code) {
  if (services.program != nullptr) {
    services.program->End(code);
  } else {
    QCoreApplication::exit(code);
  }
}

}  // namespace orvax
