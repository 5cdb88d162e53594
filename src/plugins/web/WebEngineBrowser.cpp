#include "plugins/web/WebEngineBrowser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/WebAddress.h"

namespace orvax {
namespace {

// The top document's navigations pass the address rule; frames load what their page asks for.
class WebPage : public QWebEnginePage {
  Q_OBJECT
 public:
  using QWebEnginePage::QWebEnginePage;

 signals:
  void MainFrameNavigation(const QUrl& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!isMainFrame) return true;
    if (!IsBrowsable(url)) return false;
    emit MainFrameNavigation(url);
    return true;
  }
  // A new window's first navigation is taken over by this page; the window itself never shows.
  QWebEnginePage* createWindow(WebWindowType) override {
    auto* opened = new RedirectPage(this);
    return opened;
  }

 private:
  class RedirectPage : public QWebEnginePage {
   public:
    explicit RedirectPage(WebPage* target) : QWebEnginePage(target->profile(), target), target_(target) {}

   protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
      if (isMainFrame) {
        if (IsBrowsable(url)) target_->setUrl(url);
        deleteLater();
      }
      return false;
    }

   private:
    WebPage* target_;
  };
};

class WebEngineBrowser : public WebBrowser {
  Q_OBJECT
 public:
  WebEngineBrowser(QWidget& parent, const PrinterChooser& chooser)
      : view_(new QWebEngineView(&parent)), page_(new WebPage(view_)), chooser_(chooser) {
    view_->setPage(page_);
    connect(page_, &WebPage::MainFrameNavigation, this, &WebBrowser::BeforeNavigate);
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
      loadStatus_ = QStringLiteral("Loading 0%");
      ShowStatus();
      emit DownloadBegin();
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int percent) {
      loadStatus_ = QStringLiteral("Loading %1%").arg(percent);
      ShowStatus();
    });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
      loadStatus_ = QStringLiteral("Done");
      ShowStatus();
      emit DownloadComplete();
      emit DocumentComplete(ok);
    });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& link) {
      hoveredLink_ = link;
      ShowStatus();
    });
    connect(page_, &QWebEnginePage::printRequested, this, &WebEngineBrowser::Print);
    connect(view_, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); });
  }

  // A print that runs paints on its printer from another thread: the view and the printer stay
  // until it has finished.
  ~WebEngineBrowser() override {
    if (!view_ || !printer_) {
      delete view_;
      return;
    }
    view_->hide();
    connect(view_, &QWebEngineView::printFinished, view_, [view = view_.data(), printer = printer_.release()](bool) {
      delete printer;
      view->deleteLater();
    });
  }

  QWidget& View() override { return *view_; }
  void Navigate(const QUrl& url) override {
    if (IsBrowsable(url)) view_->setUrl(url);
  }
  void GoBack() override { view_->back(); }
  void GoForward() override { view_->forward(); }
  void Refresh() override { view_->reload(); }
  void Stop() override { view_->stop(); }
  QUrl LocationURL() const override { return page_->url(); }
  QString LocationName() const override { return page_->title(); }

  void Print() override {
    if (printer_) return;
    printer_ = std::make_unique<QPrinter>();
    if (!chooser_ || !chooser_(*printer_)) {
      printer_.reset();
      return;
    }
    view_->print(printer_.get());
  }

 private:
  void ShowStatus() { emit StatusTextChange(hoveredLink_.isEmpty() ? loadStatus_ : hoveredLink_); }

  QPointer<QWebEngineView> view_;  // gone already when its parent went first
  WebPage* page_;
  PrinterChooser chooser_;
  std::unique_ptr<QPrinter> printer_;  // the print running; none between prints
  QString loadStatus_;
  QString hoveredLink_;
};

}  // namespace

std::unique_ptr<WebBrowser> WebEngineMaker::Make(QWidget& parent) {
  // A control drawn through OpenGL makes the toolkit compose the whole main window through OpenGL
  // from then on, so every frame of the desktop's animation would be recomposed there, a tenth of a
  // core on a software renderer, for the rest of the session. Pages are drawn in memory instead and
  // the window stays a plain one. It must be set before the first view starts the engine.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  return std::make_unique<WebEngineBrowser>(parent, chooser_);
}

bool AskPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvax

#include "WebEngineBrowser.moc"
