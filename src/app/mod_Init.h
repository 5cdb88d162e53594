#pragma once

#include <QString>

namespace orvax {

class Shell;
class frmMain;

// Runs once from the main window's load event, before the window is shown: finds the program
// directory, refuses unsupported screens, chooses the theme, settles the password, sizes and
// paints the desktop, starts the background and start-up sounds, parks the program area and
// creates the data folders. `commandLine` is the program directory when not empty.
// False when the program has to end; the user has been told why.
bool StartUp(Shell& shell, frmMain& form, const QString& commandLine);

}  // namespace orvax
