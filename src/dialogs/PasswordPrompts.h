#pragma once
// The password that guards secured buttons.

#include <QString>

#include "commands/PasswordGate.h"

class QWidget;

namespace orvax {

class Shell;
class Dispatcher;

// Asks for the password in the input box over `owner` (the main window when none), with the
// theme's gate sounds; true only for the exact password. Says nothing else: the caller just does
// not act on false.
bool CheckPassword(Shell& shell, Dispatcher& commands, QWidget* owner = nullptr);

// "SECURITYPASSWORD": the old password, then the new one twice; stored when both agree and
// user.ini can hold every character, so that the next start reads back the same password.
void ChangePassword(Shell& shell, Dispatcher& commands);

// The first start's question, offering the default: asked again, after a message naming them,
// while the answer holds characters that user.ini cannot store. A cancelled box is the empty
// password; up to two line breaks at the end are dropped.
QString AskFirstPassword(Shell& shell);

// The gate the dispatcher asks before a secured button's click.
class InputBoxPasswordGate : public PasswordGate {
 public:
  InputBoxPasswordGate(Shell& shell, Dispatcher& commands) : shell_(shell), commands_(commands) {}
  bool CheckPassword() override { return orvax::CheckPassword(shell_, commands_); }

 private:
  Shell& shell_;
  Dispatcher& commands_;
};

}  // namespace orvax
