#pragma once
// The shell's windows as the desktop of an X session: a window manager keeps them below every other
// window, gives them no frame and leaves them out of its task list, so that the programs the shell
// starts come up above it and can be moved, minimised and closed.

#include <QWidget>

namespace orvax {

// Declares the top-level `window` a desktop window (_NET_WM_WINDOW_TYPE_DESKTOP). Call before the
// window is first shown: window managers read the type when the window is mapped. Nothing happens
// where the display is not X11 (on Wayland the compositor places the shell).
void DeclareDesktopWindow(QWidget& window);

// Whether the windows of this process are shown on an X11 display.
bool OnX11();

}  // namespace orvax
