#pragma once
// The dialogs' own command words: opening the shutdown and about boxes, taking the sound
// chooser's answer, and the session requests (log off, shut down, restart), whose failure the
// requester tells.

#include "commands/CommandTable.h"
#include "commands/SoundChooser.h"

namespace orvax {

class Shell;
class Dispatcher;
class SoundChooserDialog;
class SessionService;

class DialogCommands : public CommandOwner, public SoundChooser {
 public:
  static constexpr Owner kOwner = Owner::Dialogs;
  static std::vector<Command> Words();

  DialogCommands(Shell& shell, Dispatcher& commands) : shell_(shell), commands_(commands) {}

  // Shows the sound chooser with the theme's header; returns the chosen file, none for no choice.
  std::optional<QString> ShowWaveBox();
  std::optional<QString> ChooseSound() override { return ShowWaveBox(); }

 private:
  void ShowAbout();
  void ShowShutDown();
  // WAVEBOXOK: the file the open sound chooser shows becomes its answer.
  void TakeWaveBoxChoice();
  void PowerOff();
  void Reboot();
  void LogOff();
  // Closes the background sound, then asks the session. The shell goes on until the session ends
  // it; when nobody takes the request the user is told and the background sound comes back.
  void AskSession(bool (SessionService::*request)());

  Shell& shell_;
  Dispatcher& commands_;
  SoundChooserDialog* openWaveBox_ = nullptr;
};

}  // namespace orvax
