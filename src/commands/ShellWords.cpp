#include "commands/ShellWords.h"

#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"

namespace orvax {

std::vector<Command> ShellWords::Words() {
  return Declare<ShellWords>({{"ACTIONEXIT", &ShellWords::Exit}, {"LOCKTERMINAL", &ShellWords::LockTerminal}});
}

void ShellWords::Exit() {
  if (MediaDevice* media = shell_.services.media) media->Close();
  shell_.EndProgram(0);
}

void ShellWords::LockTerminal() {
  if (shell_.services.session != nullptr) shell_.services.session->StartScreenSaver();
}

}  // namespace orvax
