// The screen is asked of the X server before the toolkit starts only where the toolkit is sure
// to show the program on X11; anywhere else a wrong guess would fit the layout to another screen.

#include <gtest/gtest.h>

#include "platform/X11Screen.h"

namespace orvax {
namespace {

TEST(X11Screen, OnlyACertainX11DisplayIsAskedBeforeTheToolkitStarts) {
  struct Case {
    const char* what;
    QStringList arguments;
    std::vector<std::pair<const char*, const char*>> environment;
    bool x11;
  };
  const Case cases[] = {
      {"an X display alone", {"orvax-terminal"}, {{"DISPLAY", ":0"}}, true},
      {"told xcb beside a Wayland display",
       {"orvax-terminal"},
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}},
       true},
      {"a Wayland display beside the X one",
       {"orvax-terminal"},
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       false},
      {"told Wayland", {"orvax-terminal"}, {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, false},
      {"told offscreen", {"orvax-terminal"}, {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, false},
      {"no display at all", {"orvax-terminal"}, {}, false},
      {"a platform argument", {"orvax-terminal", "-platform", "wayland"}, {{"DISPLAY", ":0"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) environment.insert(name, value);
    EXPECT_EQ(WillShowOnX11(c.arguments, environment), c.x11);
  }
}

}  // namespace
}  // namespace orvax
