#pragma once
// The program area: one region of the main window in which one panel at a time is shown. It
// slides in from beyond the right edge and back out.

namespace orvax {

class Shell;
class frmMain;

// Hides the panel named by CurrentPanel with that panel's own hide.
void SwitchPanel(Shell& shell, frmMain& form);

// Empties the area and slides it out; CurrentPanel becomes "".
void HideGenericPanel(Shell& shell, frmMain& form);
// As the generic hide, after hiding the organizer's picture; PaddMode keeps its value.
void HideOrganizerPanel(Shell& shell, frmMain& form);

// Hides the organizer's sub-view and its controls when a mode is shown.
void HidePadd(Shell& shell, frmMain& form);
// Shows the organizer's picture.
void ShowPadd(frmMain& form);

// Stops the panel timer and hides and empties every control of the area.
void ClearProgramArea(frmMain& form);

// Moves the area to its theme position in 100-pixel steps; with animations on, each step is seen
// (pending events run and the shell pauses TimeAnimations milliseconds between steps).
void SlideIn(Shell& shell, frmMain& form);
// Moves it back beyond the right edge and hides it.
void SlideOut(Shell& shell, frmMain& form);

}  // namespace orvax
