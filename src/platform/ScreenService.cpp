/*
 * Answers from Qt's primary screen, and gives the pointer position from QCursor. Without a primary
 * screen, each size or area is empty.
 */
#include "platform/ScreenService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvax {

QSize QtScreenService::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

QSize QtScreenService::DevicePixels() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Logical size scaled by the screen's ratio: for example, 1280x800 at a ratio of 2.0 gives
  // 2560x1600.
  return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

QRect QtScreenService::WorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace orvax

namespace orvax {

QPoint QtScreenService::CursorPos() const { return QCursor::pos(); }

}  // namespace orvax
