#pragma once
// The web control as a library of ours ("orvax-web"), loaded at the first show of the browser, and
// what the engine needs settled before the application object exists.

#include <QString>

#include "platform/WebBrowser.h"

namespace orvax {

// The one function the web library exports, with C linkage, as "orvax_make_web_browser": a control
// inside `parent` that prints through the toolkit's print dialog. Never null.
using MakeWebBrowserFunction = WebBrowser*(QWidget* parent);

// Loads the library from `folder` (see ResolvePluginFunction) at the first Make; makes nothing when
// neither place has it.
class PluginWebBrowserMaker : public WebBrowserMaker {
 public:
  explicit PluginWebBrowserMaker(QString folder) : folder_(std::move(folder)) {}
  std::unique_ptr<WebBrowser> Make(QWidget& parent) override;

 private:
  QString folder_;
  bool looked_ = false;
  MakeWebBrowserFunction* make_ = nullptr;
};

// The engine refuses to start as root unless its sandbox is off: turns it off then, unless the user
// has set the switch. Must run before the application object is made.
void PrepareWebEngine();

}  // namespace orvax
