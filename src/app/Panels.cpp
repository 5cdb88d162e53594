#include "app/Panels.h"

#include "panels/organizer/mod_ShowPadd.h"

namespace orvax {

std::vector<std::unique_ptr<Panel>> MakePanels(Shell& shell, ProgramArea& area, Dispatcher& commands) {
  std::vector<std::unique_ptr<Panel>> panels;
  panels.push_back(std::make_unique<PaddPanel>(shell, area, commands));
  return panels;
}

}  // namespace orvax
