#pragma once
// The shell's own lock, for a session where no screen saver takes LOCK TERMINAL: the dialogs
// layer covers the screen until the password is given.

namespace orvax {

class ScreenLock {
 public:
  virtual ~ScreenLock() = default;
  // Covers the screen and returns; the cover stays until the user gives the password.
  virtual void Lock() = 0;
};

}  // namespace orvax
