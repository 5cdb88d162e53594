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
  } else if (type == QEvent::ChildPolished) {
    // A control made after the watch began (a panel makes its own at its first show) is watched
    // once it is about to show, with what it holds.
    if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
      Watch(child);
      for (QWidget* inner : child->findChildren<QWidget*>()) Watch(inner);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvax
