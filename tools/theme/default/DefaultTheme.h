#pragma once
// The bundled Default theme: its index file, one layout file per supported screen, and the
// theme folder with every picture, animation and sound the layouts name.

#include <QString>

namespace orvax::theme {

// Writes programDir/Themes/Default.ini, Default<width>.ini and Themes/Default/, and the sample
// database programDir/Database/, replacing files of the same names. Throws std::runtime_error
// when something cannot be written.
void WriteDefaultTheme(const QString& programDir);

}  // namespace orvax::theme
