#include "platform/PluginLibrary.h"

#include <QDir>
#include <QLibrary>

namespace orvax {

QFunctionPointer ResolvePluginFunction(const QString& folder, const char* name, const char* function) {
  const QString library = QString::fromLatin1(name);
  for (const QString& candidate :
       {QDir(folder).filePath(library), QDir(folder).filePath(QStringLiteral("../lib/orvax-terminal/") + library)}) {
    // Never unloaded: threads and callbacks of the library live until the process ends.
    auto* loaded = new QLibrary(QDir::cleanPath(candidate));
    if (QFunctionPointer resolved = loaded->resolve(function)) return resolved;
    delete loaded;
  }
  return nullptr;
}

}  // namespace orvax
