#include "platform/PluginLibrary.h"

#include <QDir>
#include <QLibrary>

namespace orvax {

QStringList LibraryPlaces(const QString& folder, const QString& fileName) {
  return {QDir(folder).filePath(fileName),
          QDir::cleanPath(QDir(folder).filePath(QStringLiteral("../lib/orvax-terminal/") + fileName))};
}

QFunctionPointer ResolvePluginFunction(const QString& folder, const char* name, const char* function) {
  for (const QString& candidate : LibraryPlaces(folder, QString::fromLatin1(name))) {
    // The loaded library stays when the QLibrary object goes (only unload() would unload it):
    // threads and callbacks of the library live until the process ends.
    QLibrary library(candidate);
    if (QFunctionPointer resolved = library.resolve(function)) return resolved;
  }
  return nullptr;
}

}  // namespace orvax
