#pragma once
// A panel: one screen that the program area shows, with its own theme section, its buttons and
// the command words it carries out. The main window keeps its panels in their visiting order and
// knows nothing else of them.
//
// Every panel shows and hides the same way: it lays itself out, becomes the shown panel, the area
// slides in, and what waits for the area on screen runs; a hide empties the area and slides it
// out. A panel writes only its layout and what it has of its own to stop.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "commands/CommandTable.h"
#include "skin/ButtonFamily.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;

// Each panel declares its words in a static `Words()` and names its owner in `kOwner`.
class Panel : public CommandOwner {
 public:
  Panel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  // The panel's theme section ("PADD").
  virtual QString Name() const = 0;
  // The owner its words carry in the command table.
  virtual Owner Id() const = 0;
  // Lays the panel out from its theme and slides the area in with it on show; a theme without
  // what the panel needs ends the program instead.
  void Show();
  // Hides the panel on show, whichever it is (a panel's close word hides what the area shows):
  // the area ends empty and slid out, and no panel is shown.
  void Hide();
  // Whether the area shows this panel.
  bool Shown() const;
  // The panel's button families that light under the pointer, in their visiting order.
  virtual std::vector<ButtonFamily*> HoverFamilies() const { return {}; }
  // A click in the shared highlight list while this panel is shown.
  virtual void ListClick() {}
  // Where the keyboard starts when the panel has shown (its file list, its search field), so that
  // its work is not a long way of Tabs off; none (the default) leaves the focus where it is.
  virtual QWidget* KeyboardStart() const { return nullptr; }
  // Starts what runs from the window's first frame on (timers); the default has nothing.
  virtual void Start() {}

 protected:
  // Places the panel's controls in the area from the theme; false when the theme lacks what the
  // panel cannot do without (the program is ending then).
  virtual bool LayOut() = 0;
  // What runs once the area is on screen: work that tells the user how it goes.
  virtual void AfterSlideIn() {}
  // Stops and hides what the panel has beyond the area's shared controls, before the area empties.
  virtual void Clear() {}

  // Loads the area's background picture; without one, says `missing` and ends the program.
  bool LoadBackground(const std::optional<QString>& picture, const QString& missing);

  Shell& shell_;
  ProgramArea& area_;
  Dispatcher& commands_;
};

}  // namespace orvax
