/*
 * Makes the six panels and builds the table of every owner's words. MakePanels' push order is the
 * order in which MainWindow registers the panels with the dispatcher and visits their hover
 * families. The table lists the shell's and the dialogs' words first, then the panels' words in
 * that same order.
 */
#include "app/Panels.h"

#include "commands/ShellWords.h"
#include "dialogs/DialogCommands.h"
#include "panels/browser/BrowserPanel.h"
#include "panels/database/DatabasePanel.h"
#include "panels/engineering/EngineeringPanel.h"
#include "panels/explorer/ExplorerPanel.h"
#include "panels/organizer/OrganizerPanel.h"
#include "panels/security/SecurityPanel.h"

namespace orvax {

std::vector<std::unique_ptr<Panel>> MakePanels(Shell& shell, ProgramArea& area, Dispatcher& commands) {
  std::vector<std::unique_ptr<Panel>> panels;
  panels.push_back(std::make_unique<OrganizerPanel>(shell, area, commands));
  panels.push_back(std::make_unique<SecurityPanel>(shell, area, commands));
  panels.push_back(std::make_unique<DatabasePanel>(shell, area, commands));
  panels.push_back(std::make_unique<ExplorerPanel>(shell, area, commands));
  panels.push_back(std::make_unique<EngineeringPanel>(shell, area, commands));
  panels.push_back(std::make_unique<BrowserPanel>(shell, area, commands));
  return panels;
}

const CommandTable& ShellCommandTable() {
  // Built on the first call and shared by every later one.
  static const CommandTable table({ShellWords::Words(), DialogCommands::Words(), OrganizerPanel::Words(),
                                   SecurityPanel::Words(), DatabasePanel::Words(), ExplorerPanel::Words(),
                                   EngineeringPanel::Words(), BrowserPanel::Words()});
  return table;
}

}  // namespace orvax
