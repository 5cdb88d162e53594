#pragma once
// A recording stand-in for the web control: it notes every request and lets the test raise the
// control's events; no page is ever loaded.

#include <QStringList>
#include <QWidget>

#include "platform/WebBrowser.h"

namespace orvax::testing {

class FakeWebBrowser : public WebBrowser {
 public:
  explicit FakeWebBrowser(QWidget& parent) : view(new QWidget(&parent)) {}

  QWidget& View() override { return *view; }
  void Navigate(const QUrl& url) override {
    calls << QStringLiteral("navigate ") + url.toString(QUrl::FullyEncoded);
    navigated << url;
  }
  void GoBack() override { calls << QStringLiteral("back"); }
  void GoForward() override { calls << QStringLiteral("forward"); }
  void Refresh() override { calls << QStringLiteral("refresh"); }
  void Stop() override { calls << QStringLiteral("stop"); }
  QUrl LocationURL() const override { return location; }
  QString LocationName() const override { return title; }
  void Print() override { calls << QStringLiteral("print"); }

  // The top document has loaded `url`.
  void Complete(const QUrl& url, bool ok = true) {
    location = url;
    emit DocumentComplete(ok);
  }

  QWidget* view;
  QUrl location;
  QString title;
  QStringList calls;
  QList<QUrl> navigated;
};

// Makes fake controls and keeps the last one made for the test.
class FakeWebBrowserMaker : public WebBrowserMaker {
 public:
  std::unique_ptr<WebBrowser> Make(QWidget& parent) override {
    ++count;
    if (missingLibrary) return nullptr;
    auto control = std::make_unique<FakeWebBrowser>(parent);
    made = control.get();
    return control;
  }
  bool missingLibrary = false;  // makes nothing, as when the web library is not installed
  FakeWebBrowser* made = nullptr;
  int count = 0;
};

}  // namespace orvax::testing
