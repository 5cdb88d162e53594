#pragma once
// The shell's icon for application menus and launchers, in the Default theme's look.

#include <QImage>

namespace orvax::theme {

// A square picture `size` pixels wide with a transparent surround: a chamfered key of dark glass
// with a glowing sky outline, a lamp stripe and a prompt chevron.
QImage AppIcon(int size);

}  // namespace orvax::theme
