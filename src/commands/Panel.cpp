#include "commands/Panel.h"

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "skin/Theme.h"

namespace orvax {

Panel::Panel(Shell& shell, ProgramArea& area, Dispatcher& commands) : shell_(shell), area_(area), commands_(commands) {}

// The panel is the shown one before the slide: the event loop runs during it, and what arrives
// then (a page's status, a click) already finds the panel on show.
void Panel::Show() {
  if (!LayOut()) return;
  commands_.SetShownPanel(this);
  area_.SlideIn();
  AfterSlideIn();
  if (QWidget* start = KeyboardStart(); start != nullptr && start->isVisible()) start->setFocus(Qt::TabFocusReason);
}

void Panel::Hide() {
  Panel* shown = commands_.ShownPanel();
  if (shown == nullptr) return;
  shown->Clear();
  area_.ClearProgramArea();
  area_.SlideOut();
  commands_.SetShownPanel(nullptr);
}

bool Panel::Shown() const { return commands_.ShownPanel() == this; }

bool Panel::LoadBackground(const std::optional<QString>& picture, const QString& missing) {
  if (!picture) {
    EndWithoutBackground(shell_, missing);
    return false;
  }
  area_.panelBackground->LoadPicture(ThemePicture(shell_, *picture));
  return true;
}

}  // namespace orvax
