#pragma once
// Libraries of ours loaded at run time, once what they serve is first needed: their dependencies
// (the sound stack, the web engine) are too large to load before the shell's first frame.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvax {

// Where our library `fileName` may lie, in the order it is looked for: `folder` (beside the
// program), then the installed library folder beside it (../lib/orvax-terminal).
QStringList LibraryPlaces(const QString& folder, const QString& fileName);

// The function `function` of our library `name` ("orvax-sound" for liborvax-sound.so), looked for
// in the LibraryPlaces of `folder`. The library stays loaded for the process's life; null when
// neither place has it.
QFunctionPointer ResolvePluginFunction(const QString& folder, const char* name, const char* function);

}  // namespace orvax
