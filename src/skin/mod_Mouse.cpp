/*
 * Polls the cursor for the animated buttons of the program area. TrackAnimatedHover lights a
 * visible button that the pointer is strictly inside: it sets the button's state to 2 and plays
 * its animation. TrackAnimatedLeave sets a lit button back to 0 and shows its first frame once the
 * pointer is past its border. Both functions share the caller's state array, index for index with
 * the controls. A held button is never touched, and a pointer resting on a border changes nothing.
 */
#include "skin/mod_Mouse.h"

#include "platform/ScreenService.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

constexpr qint16 kAtRest = 0;
constexpr qint16 kHeld = 1;
constexpr qint16 kLitByPointer = 2;

}  // namespace

QPoint PointerIn(const Shell& shell, const QWidget* container) {
  // Converts the global cursor position into the container's coordinates; both callers return
  // early when there is no cursor service.
  return shell.services.cursor->CursorPos() - container->mapToGlobal(QPoint(0, 0));
}

// QRect's own right and bottom are one pixel short of Left + Width: the themes' rectangles count
// their far edges as border.
bool StrictlyInside(const QRect& r, QPoint p) {
  // With left 10 and width 20, x counts as inside for 11 to 29; InsideOrOnBorder also takes 10 and
  // 30.
  return p.x() > r.left() && p.x() < r.left() + r.width() && p.y() > r.top() && p.y() < r.top() + r.height();
}

bool InsideOrOnBorder(const QRect& r, QPoint p) {
  return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

void TrackAnimatedHover(Shell& shell, const AnimatedButtons& buttons) {
  if (shell.services.cursor == nullptr) return;
  const QPoint pointer = PointerIn(shell, buttons.container);
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    if (!control.isVisible() || state == kHeld || state == kLitByPointer) continue;
    if (!StrictlyInside(control.geometry(), pointer)) continue;
    state = kLitByPointer;
    control.Play(0, -1, true);
  }
}

void TrackAnimatedLeave(Shell& shell, const AnimatedButtons& buttons) {
  if (shell.services.cursor == nullptr) return;
  const QPoint pointer = PointerIn(shell, buttons.container);
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    if (state == kHeld || state == kAtRest || InsideOrOnBorder(control.geometry(), pointer)) continue;
    state = kAtRest;
    control.ShowFrame(0);
  }
}

}  // namespace orvax
