/*
 * Sets the X11 window type that makes a window manager treat a shell window as the desktop, and
 * does nothing off X11 or without a display connection.
 */
#include "platform/DesktopWindow.h"

#include <QGuiApplication>

// Xlib's macros (None, Status, Bool, ...) would break the Qt headers: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvax {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void DeclareDesktopWindow(QWidget& window) {
  if (!OnX11()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (display == nullptr) return;
  // winId() makes the native window when there is none yet, so the property has a window to go on.
  const Window id = window.winId();
  Atom desktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
  XChangeProperty(display, id, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&desktop), 1);
  // Sends the request now rather than at the next event loop pass.
  XFlush(display);
}

}  // namespace orvax
