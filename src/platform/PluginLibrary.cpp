#include "platform/PluginLibrary.h"

#include <QDir>
#include <QLibrary>

namespace orvax {

QFunctionPointer ResolvePluginFunction(const QString& folder, const char* name, const char* function) {
  const QString fileName = QString::fromLatin1(name);
  for (const QString& candidate :
       {QDir(folder).filePath(fileName), QDir(folder).filePath(QStringLiteral("../lib/orvax-terminal/") + fileName)}) {
    // The loaded library stays when the QLibrary object goes (only unload() would unload it):
    // threads and callbacks of the library live until the process ends.
    QLibrary library(QDir::cleanPath(candidate));
    if (QFunctionPointer resolved = library.resolve(function)) return resolved;
  }
  return nullptr;
}

}  // namespace orvax
