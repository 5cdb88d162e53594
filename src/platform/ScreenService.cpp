#include "platform/ScreenService.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvax {

QSize QtScreenService::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

QRect QtScreenService::WorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace orvax
