#pragma once
// Hover feedback: buttons light up while the pointer is over them. The pointer is polled rather
// than followed through enter and leave events, so a fast move off the window still restores them.
// The picture buttons' feedback lives in their ButtonFamily; this is the geometry they share and
// the animated buttons of the program area.

#include <QRect>
#include <QWidget>
#include <array>

#include "widgets/MovieControl.h"

namespace orvax {

// Entering needs the pointer strictly inside; leaving needs it beyond the border.
bool StrictlyInside(const QRect& r, QPoint p);
bool InsideOrOnBorder(const QRect& r, QPoint p);

// The animated buttons of the program area. Their states: 2 lit by the pointer, 0 at rest, 1 held
// by the panel that owns them (the pointer never changes a held button); anything else counts as
// not lit.
struct AnimatedButtons {
  std::array<MovieControl*, 6> controls;
  std::array<qint16, 6>* states;
  const QWidget* container;
};
// A visible button the pointer (on the screen) has entered starts its animation.
void TrackAnimatedHover(const AnimatedButtons& buttons, QPoint pointerOnScreen);
// A lit button the pointer has left is set back to its first frame.
void TrackAnimatedLeave(const AnimatedButtons& buttons, QPoint pointerOnScreen);
// Whether a button is lit by the pointer: only then has the leave tracking anything to do.
bool AnyLitByPointer(const AnimatedButtons& buttons);

}  // namespace orvax
