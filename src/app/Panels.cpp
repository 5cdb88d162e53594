#include "app/Panels.h"

#include "panels/browser/mod_Showbrowser.h"
#include "panels/database/mod_ShowDatabase.h"
#include "panels/engineering/mod_ShowEngineering.h"
#include "panels/explorer/mod_ShowExplorer.h"
#include "panels/organizer/mod_ShowPadd.h"
#include "panels/security/mod_ShowSecurity.h"

namespace orvax {

std::vector<std::unique_ptr<Panel>> MakePanels(Shell& shell, ProgramArea& area, Dispatcher& commands) {
  std::vector<std::unique_ptr<Panel>> panels;
  panels.push_back(std::make_unique<PaddPanel>(shell, area, commands));
  panels.push_back(std::make_unique<SecurityPanel>(shell, area, commands));
  panels.push_back(std::make_unique<DatabasePanel>(shell, area));
  panels.push_back(std::make_unique<ExplorerPanel>(shell, area, commands));
  panels.push_back(std::make_unique<EngineeringPanel>(shell, area));
  panels.push_back(std::make_unique<BrowserPanel>(shell, area, commands));
  return panels;
}

}  // namespace orvax
