#pragma once
// The web control of the browser panel: a page view that the panel places, sends to addresses and
// listens to. The engine behind it is heavy, so the panel asks its maker for one only when it is
// first shown.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace orvax {

class WebBrowser : public QObject {
  Q_OBJECT
 public:
  // The view to place and show, a child of the parent it was made in; it goes with the control.
  virtual QWidget& View() = 0;
  // Loads `url` in the top document; addresses that are not browsable (IsBrowsable) are ignored.
  virtual void Navigate(const QUrl& url) = 0;
  // An unavailable step does nothing.
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Refresh() = 0;
  virtual void Stop() = 0;
  // The top document's address; its title, or its address when it has none.
  virtual QUrl LocationURL() const = 0;
  virtual QString LocationName() const = 0;
  // Asks for a printer and prints the page on it; the page's own print request comes here too.
  // While one print runs, further requests do nothing.
  virtual void Print() = 0;

 signals:
  // The text of the status line: the link under the pointer, else how the load stands.
  void StatusTextChange(const QString& text);
  void DownloadBegin();
  void DownloadComplete();
  // The top document is about to go to `url` (a browsable address; others are refused first).
  void BeforeNavigate(const QUrl& url);
  // The top document has loaded (`ok`) or failed to; frames inside it signal nothing.
  void DocumentComplete(bool ok);
};

// Asks the user where and how to print; false when they decline.
using PrinterChooser = std::function<bool(QPrinter& printer)>;

class WebBrowserMaker {
 public:
  virtual ~WebBrowserMaker() = default;
  virtual std::unique_ptr<WebBrowser> Make(QWidget& parent) = 0;
};

}  // namespace orvax
