#pragma once
// The explorer panel's section of the layout files.

#include "Layout.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

// The EXPLORER section: its background, drive letter keys for every drive, the quick-folder and
// cargo bay keys, the path label, both lists and the sound played before a file is opened.
void WriteExplorerSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

}  // namespace orvax::theme
