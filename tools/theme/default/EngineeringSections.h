#pragma once
// The engineering panel's section of the layout files.

#include "Layout.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

// The ENGINEERING section: its background with the meters' captions, the report's text box, the
// eight meter movies and six mute movies, two instrument movies, and a key for every settings word
// that opens a tool here, with the close key.
void WriteEngineeringSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout,
                             const ThemeSounds& sounds);

}  // namespace orvax::theme
