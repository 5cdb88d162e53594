#pragma once
// The shell's own words: ending the program and locking the screen.

#include "commands/CommandTable.h"

namespace orvax {

class Shell;
class ScreenLock;

class ShellWords : public CommandOwner {
 public:
  static constexpr Owner kOwner = Owner::Shell;
  static std::vector<Command> Words();

  explicit ShellWords(Shell& shell) : shell_(shell) {}
  // The lock used where no screen saver takes LOCK TERMINAL; null: nothing locks then.
  void SetScreenLock(ScreenLock* lock) { lock_ = lock; }

 private:
  // Closes the background sound, then ends the program; as the login session, only after the user
  // has said yes.
  void Exit();
  // Starts the screen saver; where none answers, locks with the shell's own lock.
  void LockTerminal();

  Shell& shell_;
  ScreenLock* lock_ = nullptr;
};

}  // namespace orvax
