#pragma once
// The dialogs' own command words: opening the shutdown and about boxes, and taking the sound
// chooser's answer.

#include "commands/CommandTable.h"

namespace orvax {

class Shell;
class Dispatcher;
class frmWaveBox;

class DialogCommands : public CommandOwner {
 public:
  DialogCommands(Shell& shell, Dispatcher& commands) : shell_(shell), commands_(commands) {}
  bool Takes(const Command& command) const override;
  void Run(const Command& command) override;

  // Shows the sound chooser with the theme's header; returns WaveResult ("" for no choice).
  QString ShowWaveBox();

 private:
  Shell& shell_;
  Dispatcher& commands_;
  frmWaveBox* openWaveBox_ = nullptr;
};

}  // namespace orvax
