/*
 * Lights and restores the program area's animated buttons from the pointer's position. Both
 * trackers turn the on-screen point into the container's coordinates and test it against each
 * button's geometry. They write the state array that the panel owning the buttons also writes.
 * Entering needs a strictly inside point, while leaving needs one beyond the border, so a pointer
 * resting on a border neither lights a button nor restores it.
 */
#include "skin/Hover.h"

#include <algorithm>

namespace orvax {
namespace {

// State values shared with the owning panel; the trackers change only buttons at 0 or 2 and never
// touch 1.
constexpr qint16 kAtRest = 0;
constexpr qint16 kHeld = 1;
constexpr qint16 kLitByPointer = 2;

}  // namespace

// QRect's own right and bottom are one pixel short of Left + Width: the themes' rectangles count
// their far edges as border.
bool StrictlyInside(const QRect& r, QPoint p) {
  // With left 10 and width 20, x 11 to 29 enters; x 10 and x 30 lie on the border and do not.
  return p.x() > r.left() && p.x() < r.left() + r.width() && p.y() > r.top() && p.y() < r.top() + r.height();
}

bool InsideOrOnBorder(const QRect& r, QPoint p) {
  // The same rectangle keeps a lit button lit for x 10 to 30, one pixel past QRect's right() of
  // 29.
  return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

void TrackAnimatedHover(const AnimatedButtons& buttons, QPoint pointerOnScreen) {
  // Button geometries are relative to the container, so its screen origin is subtracted.
  const QPoint pointer = pointerOnScreen - buttons.container->mapToGlobal(QPoint(0, 0));
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    // Hidden buttons are never lit, and an already lit button is not restarted each poll.
    if (!control.isVisible() || state == kHeld || state == kLitByPointer) continue;
    if (!StrictlyInside(control.geometry(), pointer)) continue;
    state = kLitByPointer;
    control.Play(0, -1, true);
  }
}

void TrackAnimatedLeave(const AnimatedButtons& buttons, QPoint pointerOnScreen) {
  const QPoint pointer = pointerOnScreen - buttons.container->mapToGlobal(QPoint(0, 0));
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    // Visibility is not checked here, so a button hidden while lit is still restored.
    if (state == kHeld || state == kAtRest || InsideOrOnBorder(control.geometry(), pointer)) continue;
    state = kAtRest;
    control.ShowFrame(0);
  }
}

bool AnyLitByPointer(const AnimatedButtons& buttons) {
  // A linear search over all the states; the leave pass can be skipped when this is false.
  return std::ranges::find(*buttons.states, kLitByPointer) != buttons.states->end();
}

}  // namespace orvax
