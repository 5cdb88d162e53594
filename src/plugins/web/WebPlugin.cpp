// The web library's entry point: the shell loads this library at the first show of its browser, so
// that the engine's libraries cost nothing at start-up.

#include "platform/WebPlugin.h"

#include "plugins/web/WebEngineBrowser.h"

extern "C" __attribute__((visibility("default"))) orvax::WebBrowser* orvax_make_web_browser(QWidget* parent) {
  return orvax::WebEngineMaker(orvax::AskPrinter).Make(*parent).release();
}
