#include "platform/WebPlugin.h"

#include <unistd.h>

#include <QCoreApplication>

#include "platform/PluginLibrary.h"

namespace orvax {

std::unique_ptr<WebBrowser> PluginWebBrowserMaker::Make(QWidget& parent) {
  if (!looked_) {
    make_ = reinterpret_cast<MakeWebBrowserFunction*>(
        ResolvePluginFunction(folder_, "orvax-web", "orvax_make_web_browser"));
  }
  looked_ = true;
  return make_ ? std::unique_ptr<WebBrowser>(make_(&parent)) : nullptr;
}

void PrepareWebEngine() {
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace orvax
