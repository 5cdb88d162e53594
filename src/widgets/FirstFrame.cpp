#include "widgets/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace orvax {
namespace {

// The first expose of a window paints it at once, so what is posted at that moment runs once the
// frame is on screen. A covered top-level widget gets no paint event of its own: its native window
// is watched instead, from the application, since it only exists once the widget is shown.
class FirstExposeWatcher : public QObject {
 public:
  FirstExposeWatcher(QWidget& window, std::function<void()> then, Qt::EventPriority priority)
      : QObject(&window), window_(window), then_(std::move(then)), priority_(priority) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QWindow* shown = window_.window()->windowHandle();
    if (event->type() == QEvent::Expose && watched == shown && shown->isExposed()) {
      qApp->removeEventFilter(this);
      QCoreApplication::postEvent(this, new QEvent(kFrameShown), priority_);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != kFrameShown) return QObject::event(event);
    then_();
    deleteLater();
    return true;
  }

 private:
  static constexpr QEvent::Type kFrameShown = QEvent::User;
  QWidget& window_;
  std::function<void()> then_;
  Qt::EventPriority priority_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) {
  new FirstExposeWatcher(window, std::move(then), Qt::NormalEventPriority);
}

void ReportFirstFrameWhenAsked(QWidget& window) {
  if (!qEnvironmentVariableIsSet("ORVAX_REPORT_FIRST_FRAME")) return;
  // Ahead of the work that waits for the first frame, which would otherwise be counted in.
  new FirstExposeWatcher(
      window,
      [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stderr);
      },
      Qt::HighEventPriority);
}

}  // namespace orvax
