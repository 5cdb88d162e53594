// The truly bare yardstick for the shell's start-up and idle figures: a frameless window of Qt's
// GUI module alone (no widgets, no fonts) that paints the same background picture and, when given
// one, plays the same animation, repainting only the animation's rectangle.
// Usage: orvax-bare-window PICTURE WIDTHxHEIGHT [ANIMATION X Y]

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QRasterWindow>
#include <cstdio>
#include <ctime>

namespace {

class PictureWindow : public QRasterWindow {
 public:
  explicit PictureWindow(const QString& picture) : picture_(picture) {}

  void Play(const QString& animation, QPoint at) {
    movie_.setFileName(animation);
    at_ = at;
    QObject::connect(&movie_, &QMovie::updated, this,
                     [this](const QRect& changed) { update(changed.translated(at_)); });
    movie_.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (movie_.state() == QMovie::Running) painter.drawImage(at_, movie_.currentImage());
  }

  // The first expose paints at once; what is posted then runs once the frame is on screen.
  void exposeEvent(QExposeEvent* event) override {
    QRasterWindow::exposeEvent(event);
    if (reported_ || !isExposed() || !qEnvironmentVariableIsSet("ORVAX_REPORT_FIRST_FRAME")) return;
    reported_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QRasterWindow::event(event);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stderr);
    return true;
  }

 private:
  QImage picture_;
  QMovie movie_;
  QPoint at_;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) return 2;
  const QStringList size = QString::fromLocal8Bit(argv[2]).split(u'x');
  if (size.size() != 2) return 2;
  PictureWindow window(QString::fromLocal8Bit(argv[1]));
  window.setFlags(Qt::FramelessWindowHint);
  window.setGeometry(0, 0, size[0].toInt(), size[1].toInt());
  if (argc >= 6) {
    window.Play(QString::fromLocal8Bit(argv[3]),
                QPoint(QString::fromLocal8Bit(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]).toInt()));
  }
  window.show();
  return app.exec();
}
