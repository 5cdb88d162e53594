#pragma once
// The shell's own words: ending the program and locking the screen.

#include "commands/CommandTable.h"

namespace orvax {

class Shell;

class ShellWords : public CommandOwner {
 public:
  static constexpr Owner kOwner = Owner::Shell;
  static std::vector<Command> Words();

  explicit ShellWords(Shell& shell) : shell_(shell) {}

 private:
  // Closes the background sound, then ends the program.
  void Exit();
  // Starts the screen saver.
  void LockTerminal();

  Shell& shell_;
};

}  // namespace orvax
