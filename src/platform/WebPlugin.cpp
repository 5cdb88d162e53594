#include "platform/WebPlugin.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QOpenGLContext>

#include "platform/PluginLibrary.h"

// The toolkit's process-wide shared drawing context, exported by QtGui for its own modules.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace orvax {
namespace {

// The engine draws through a context shared with the toolkit's, which must exist before the engine
// is loaded. The toolkit makes it at its own start only when asked before the application object
// exists, which would load the graphics driver before the shell's first frame: it is made here,
// at the first show of the browser, instead.
void ShareDrawingContexts() {
  if (qt_gl_global_share_context()) return;
  auto* context = new QOpenGLContext(qApp);
  context->create();
  qt_gl_set_global_share_context(context);
}

}  // namespace

std::unique_ptr<WebBrowser> PluginWebBrowserMaker::Make(QWidget& parent) {
  if (!looked_) {
    ShareDrawingContexts();
    make_ = reinterpret_cast<MakeWebBrowserFunction*>(
        ResolvePluginFunction(folder_, "orvax-web", "orvax_make_web_browser"));
  }
  looked_ = true;
  return make_ ? std::unique_ptr<WebBrowser>(make_(&parent)) : nullptr;
}

void PrepareWebEngine() {
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace orvax
