#pragma once
// The dialogs' own command words: opening the shutdown and about boxes, taking the sound
// chooser's answer, and the session requests (log off, shut down, restart), whose failure the
// requester tells.

#include "commands/CommandTable.h"

namespace orvax {

class Shell;
class frmMain;
class frmWaveBox;
class SessionService;

class DialogCommands : public CommandOwner {
 public:
  DialogCommands(Shell& shell, frmMain& main) : shell_(shell), main_(main) {}
  void Run(const Command& command) override;

  // Shows the sound chooser with the theme's header; returns WaveResult ("" for no choice).
  QString ShowWaveBox();

 private:
  // Closes the background sound, then asks the session. The shell goes on until the session ends
  // it; when nobody takes the request the user is told and the background sound comes back.
  void AskSession(bool (SessionService::*request)());

  Shell& shell_;
  frmMain& main_;
  frmWaveBox* openWaveBox_ = nullptr;
};

// The words of the security panel that exist so far: changing the password.
class SecurityCommands : public CommandOwner {
 public:
  SecurityCommands(Shell& shell, frmMain& main) : shell_(shell), main_(main) {}
  void Run(const Command& command) override;

 private:
  Shell& shell_;
  frmMain& main_;
};

}  // namespace orvax
