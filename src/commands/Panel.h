#pragma once
// A panel: one screen that the program area shows, with its own theme section, its buttons and
// the command words it carries out. The main window keeps its panels in their visiting order and
// knows nothing else of them.

#include <QString>
#include <vector>

#include "commands/CommandTable.h"
#include "skin/ButtonFamily.h"

namespace orvax {

// Each panel declares its words in a static `Words()` and names its owner in `kOwner`.
class Panel : public CommandOwner {
 public:
  // The value of CurrentPanel while this panel is shown ("PADD").
  virtual QString Name() const = 0;
  // The owner its words carry in the command table.
  virtual Owner Id() const = 0;
  // Lays the panel out from its theme, slides the area in and sets CurrentPanel.
  virtual void Show() = 0;
  // The panel's own hide: the area ends empty, slid out, and CurrentPanel is "".
  virtual void Hide() = 0;
  // The panel's button families that light under the pointer, in their visiting order.
  virtual std::vector<ButtonFamily*> HoverFamilies() const { return {}; }
  // A click in the shared highlight list while this panel is shown.
  virtual void ListClick() {}
  // Starts what runs from the window's first frame on (timers); the default has nothing.
  virtual void Start() {}
};

}  // namespace orvax
