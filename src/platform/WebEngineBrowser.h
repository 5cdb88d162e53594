#pragma once
// The web control on Qt WebEngine. Built as its own library, so only the program and the tests
// that drive the real engine load it.

#include "platform/WebBrowser.h"

namespace orvax {

// Makes controls that print through `chooser`.
class WebEngineMaker : public WebBrowserMaker {
 public:
  explicit WebEngineMaker(PrinterChooser chooser) : chooser_(std::move(chooser)) {}
  std::unique_ptr<WebBrowser> Make(QWidget& parent) override;

 private:
  PrinterChooser chooser_;
};

// The print dialog of the toolkit.
bool AskPrinter(QPrinter& printer);

// The engine refuses to start as root unless its sandbox is off: turns it off then, unless the
// user has set the switch. Must run before the application object is made.
void PrepareWebEngine();

}  // namespace orvax
