#pragma once
// The panels of the shell, in the order their buttons are visited by the hover feedback and their
// words are registered, and the table of every owner's words. A new panel is added here and nowhere
// else in the main window.

#include <memory>
#include <vector>

#include "commands/Panel.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;

std::vector<std::unique_ptr<Panel>> MakePanels(Shell& shell, ProgramArea& area, Dispatcher& commands);

// The words of the shell, the dialogs and every panel, as their owners declare them.
const CommandTable& ShellCommandTable();

}  // namespace orvax
