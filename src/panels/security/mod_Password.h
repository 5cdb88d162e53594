#pragma once
// The password that guards secured buttons.

namespace orvax {

class Shell;
class frmMain;

// Asks for the password in the input box, with the theme's gate sounds; true only for the
// exact password. Says nothing else: the caller just does not act on false.
bool CheckPassword(Shell& shell, frmMain& main);

// "SECURITYPASSWORD": the old password, then the new one twice; stored when both agree.
void ChangePassword(Shell& shell, frmMain& main);

}  // namespace orvax
