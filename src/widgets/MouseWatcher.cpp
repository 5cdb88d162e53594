#include "widgets/MouseWatcher.h"

#include <QEvent>

namespace orvax {

void MouseWatcher::Watch(QWidget* control) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

bool MouseWatcher::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
    onMouse_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvax
