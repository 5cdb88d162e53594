/*
 * Decides from the arguments and environment whether the toolkit will use X11, and asks the X
 * server for the primary monitor's size over a short-lived xcb connection, falling back to the
 * whole root screen when RandR monitors are unavailable.
 */
#include "platform/X11Screen.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace orvax {
namespace {

// A reply of the X server, which the caller frees.
struct FreeReply {
  // xcb replies are allocated with malloc, so they are released with free.
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace

bool WillShowOnX11(const QStringList& arguments, const QProcessEnvironment& environment) {
  // An explicit platform argument may name anything, so no claim is made.
  if (arguments.contains(QStringLiteral("-platform"))) return false;
  const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  // A set QT_QPA_PLATFORM decides alone: "wayland" or "offscreen" gives false.
  if (!platform.isEmpty()) return platform == u"xcb";
  return !environment.value(QStringLiteral("DISPLAY")).isEmpty() &&
         environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

std::optional<QSize> X11PrimaryScreenPixels() {
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                &xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  // xcb_connect takes the screen number from DISPLAY (":0.1" gives 1), so the iterator steps past
  // that many roots; too few roots leaves rem at 0.
  for (; screens.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_screen_t& screen = *screens.data;
  const QSize whole(screen.width_in_pixels, screen.height_in_pixels);

  // Monitors came with RandR 1.5; before them the toolkit too sees the screen whole.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection.get(), &xcb_randr_id);
  if (randr == nullptr || !randr->present) return whole;
  const Reply<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(connection.get(), xcb_randr_query_version(connection.get(), 1, 5), nullptr));
  if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
    return whole;
  const Reply<xcb_randr_get_monitors_reply_t> monitors(xcb_randr_get_monitors_reply(
      connection.get(), xcb_randr_get_monitors(connection.get(), screen.root, 1), nullptr));
  if (!monitors) return whole;
  std::optional<QSize> chosen;
  for (xcb_randr_monitor_info_iterator_t monitor = xcb_randr_get_monitors_monitors_iterator(monitors.get());
       monitor.rem > 0; xcb_randr_monitor_info_next(&monitor)) {
    // The first monitor is kept unless a later one is primary: monitors A, B (primary), C give B.
    if (!chosen || monitor.data->primary) chosen = QSize(monitor.data->width, monitor.data->height);
  }
  return chosen.value_or(whole);
}

}  // namespace orvax
