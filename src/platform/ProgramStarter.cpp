/*
 * Starts a program through QProcess without waiting for it, in the user's home folder.
 */
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QProcess>

namespace orvax {

bool DetachedStarter::StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments, QDir::homePath());
}

}  // namespace orvax
