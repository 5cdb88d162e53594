#include "platform/X11Screen.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

namespace orvax {

bool WillShowOnX11(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (arguments.contains(QStringLiteral("-platform"))) return false;
  const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  if (!platform.isEmpty()) return platform == u"xcb";
  return !environment.value(QStringLiteral("DISPLAY")).isEmpty() &&
         environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

std::optional<QSize> X11PrimaryScreenPixels() {
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
  if (!display) return std::nullopt;
  const Window root = DefaultRootWindow(display.get());
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  // Monitors came with RandR 1.5; before them the toolkit too sees the screen whole.
  if (XRRQueryExtension(display.get(), &eventBase, &errorBase) && XRRQueryVersion(display.get(), &major, &minor) &&
      (major > 1 || (major == 1 && minor >= 5))) {
    int count = 0;
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> monitors(
        XRRGetMonitors(display.get(), root, True, &count), &XRRFreeMonitors);
    if (monitors && count > 0) {
      const XRRMonitorInfo* chosen = monitors.get();
      for (int i = 0; i < count; ++i) {
        if (monitors.get()[i].primary) chosen = &monitors.get()[i];
      }
      return QSize(chosen->width, chosen->height);
    }
  }
  const int screen = DefaultScreen(display.get());
  return QSize(DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen));
}

}  // namespace orvax
