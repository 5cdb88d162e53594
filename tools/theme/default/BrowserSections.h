#pragma once
// The browser panel's section of the layout files, and its add-favorite dialog.

#include "Layout.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

// The BROWSER section: its background, the page's wide and narrow places, the address field with
// its GO key, the status line, the busy movie, the keys, the two side boxes and the sound of a
// page that has loaded.
void WriteBrowserSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

}  // namespace orvax::theme
