#pragma once
// The web control on Qt WebEngine. A library of its own, loaded by the program at the first show of
// the browser (the engine's libraries are too large to load before the first frame), and linked by
// the tests that drive the real engine.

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

}  // namespace orvax
