#pragma once
// Clicks, Enter keys and list clicks become command words; RunCommand carries them out.

#include <QString>

namespace orvax {

class Shell;
class frmMain;
class ButtonTable;

// Carries out at most one action for the word (any case); unknown and empty words do nothing.
void RunCommand(Shell& shell, frmMain& form, const QString& word);

// A click on button i of a family: the password gate for a secured button, the click sound
// (Field4 in mode Field5), then the word in Field6.
void ClickButton(Shell& shell, frmMain& form, const ButtonTable& table, int i);

// Enter in text input i: its sound (Field5 in mode Field6), then the word in Field7.
void EnterInInput(Shell& shell, frmMain& form, const ButtonTable& inputs, int i);

// A click in list i: silences the sound that is playing, then the word in Field5.
void ClickList(Shell& shell, frmMain& form, const ButtonTable& lists, int i);

}  // namespace orvax
