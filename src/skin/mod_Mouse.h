#pragma once
// Hover feedback: buttons light up while the pointer is over them. The pointer is polled rather
// than followed through enter and leave events, so a fast move off the window still restores them.

#include <QWidget>
#include <array>
#include <vector>

#include "platform/MovieControl.h"
#include "platform/PictureBox.h"
#include "skin/ButtonTable.h"

namespace orvax {

class Shell;

// One family of picture buttons: the rectangles in the table are relative to the container.
struct HoverFamily {
  const ButtonTable* table;
  std::vector<PictureBox*> controls;
  const QWidget* container;
  bool organizerOnly = false;  // visited only while an organizer mode is shown
  bool borderEnters = false;   // the dialogs light a button with the pointer on its border too
};

// On every mouse event over the controls: lights the buttons the pointer has entered (strictly
// inside, unless the family's border enters), with their hover sound, once.
void TrackHover(Shell& shell, const std::vector<HoverFamily>& families);

// The animated buttons of the program area. Their states: 2 lit by the pointer, 0 at rest, 1 held
// by the panel that owns them (the pointer never changes a held button); anything else counts as
// not lit.
struct AnimatedButtons {
  std::array<MovieControl*, 6> controls;
  std::array<qint16, 6>* states;
  const QWidget* container;
};
// A visible button the pointer has entered starts its animation.
void TrackAnimatedHover(Shell& shell, const AnimatedButtons& buttons);
// A lit button the pointer has left is set back to its first frame.
void TrackAnimatedLeave(Shell& shell, const AnimatedButtons& buttons);

// On every tick of the mouse timer: restores the lit buttons the pointer has left (the border
// still counts as inside).
void TrackLeave(Shell& shell, const std::vector<HoverFamily>& families);

}  // namespace orvax
