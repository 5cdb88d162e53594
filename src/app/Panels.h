#pragma once
// The panels of the shell, in the order their buttons are visited by the hover feedback and their
// words are registered. A new panel is added here and nowhere else in the main window.

#include <memory>
#include <vector>

#include "commands/Panel.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;

std::vector<std::unique_ptr<Panel>> MakePanels(Shell& shell, ProgramArea& area, Dispatcher& commands);

}  // namespace orvax
