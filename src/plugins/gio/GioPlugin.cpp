// The GIO library's entry point: the shell loads this library at its first file operation or
// opening, so that GIO and the libraries it pulls in cost nothing before the first frame.

#include "plugins/gio/GioDesktop.h"

extern "C" __attribute__((visibility("default"))) orvax::GioServices* orvax_gio_services() {
  static orvax::GioDesktop services;
  return &services;
}
