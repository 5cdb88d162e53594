/*
 * A frameless window kept below the others that fills all of itself with black on each paint.
 */
#include "widgets/Backdrop.h"

#include <QPainter>

namespace orvax {

Backdrop::Backdrop() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), Qt::black); }

}  // namespace orvax
