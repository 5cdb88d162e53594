#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Until the start-up sequence lands, the shell is a black full-screen frame that Escape closes.
class BlankFrame : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) close();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ORVAX Terminal"));

  BlankFrame frame;
  frame.setWindowTitle(QStringLiteral("ORVAX Terminal"));
  frame.setWindowFlags(Qt::FramelessWindowHint);
  frame.setStyleSheet(QStringLiteral("background-color: black;"));
  frame.setAutoFillBackground(true);
  frame.showFullScreen();
  return app.exec();
}
