#pragma once
// The database panel's section of the layout files, and the sample database the theme brings.

#include <QString>

#include "Layout.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

// The DATABASE section with its pictures, its movie and its two search sounds.
void WriteDatabaseSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

// programDir/Database/<Category>/: a few entries per category, each with a picture and a sound of
// its own, except one entry without a sound and one without a picture. Throws
// std::runtime_error when something cannot be written.
void WriteSampleDatabase(const QString& programDir);

}  // namespace orvax::theme
