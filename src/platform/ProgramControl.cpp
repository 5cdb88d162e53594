/*
 * Ends the program by leaving Qt's event loop with the given exit code.
 */
#include "platform/ProgramControl.h"

#include <QCoreApplication>

namespace orvax {

void QtProgramControl::End(int code) { QCoreApplication::exit(code); }

}  // namespace orvax
