/*
 * Declares the shell's two words, ending the program and locking the terminal, and carries them
 * out through the shell's session, dialog and media services.
 */
#include "commands/ShellWords.h"

#include "commands/ScreenLock.h"
#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace orvax {

std::vector<Command> ShellWords::Words() {
  return Declare<ShellWords>({{"ACTIONEXIT", &ShellWords::Exit}, {"LOCKTERMINAL", &ShellWords::LockTerminal}});
}

void ShellWords::Exit() {
  const SessionService* session = shell_.services.session;
  // It asks first only when a session service exists and reports that leaving ends the session. A
  // No leaves everything running and the media open.
  if (session != nullptr && session->EndsSession() &&
      !shell_.services.dialogs.AskYesNo(QStringLiteral("End the session? Programs still open are closed."),
                                        shell_.AppTitle)) {
    return;
  }
  if (MediaDevice* media = shell_.services.media) media->Close();
  shell_.EndProgram(0);
}

void ShellWords::LockTerminal() {
  if (shell_.services.session != nullptr && shell_.services.session->StartScreenSaver()) return;
  if (lock_ != nullptr) lock_->Lock();
}

}  // namespace orvax
