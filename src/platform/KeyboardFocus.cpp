#include "platform/KeyboardFocus.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib's macros (None, Status, Bool, ...) would break the Qt headers: it comes last.
#include <X11/Xlib.h>

namespace orvax {

void GiveKeyboard(QWidget& window) {
  window.activateWindow();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr || !window.isVisible()) return;
  XSetInputFocus(x11->display(), window.winId(), RevertToParent, CurrentTime);
  XFlush(x11->display());
}

}  // namespace orvax
