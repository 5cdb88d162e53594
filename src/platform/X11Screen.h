#pragma once
// The size of the screen the shell will fill, asked of the X server before the toolkit starts:
// fitting a layout to the screen sets the toolkit's scale factor, which it reads only as its
// application object is made.

#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>
#include <optional>

namespace orvax {

// Whether the toolkit is certain to show this program on an X11 display: it is told to ("xcb"),
// or it is told nothing and no Wayland display is there to prefer. Given the program's arguments
// and environment; a "-platform" argument leaves it uncertain.
bool WillShowOnX11(const QStringList& arguments, const QProcessEnvironment& environment);

// The size in pixels of the monitor the toolkit takes for its primary screen on the X display
// named by DISPLAY: the monitor marked primary, else the first; without monitors, the whole
// screen. None when the display cannot be opened.
std::optional<QSize> X11PrimaryScreenPixels();

}  // namespace orvax
