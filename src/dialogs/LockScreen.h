#pragma once
// The shell's own lock screen: a black cover over the whole screen, above every window, that asks
// for the password at any key or click and goes away only for the right one.

#include <QPointer>
#include <QWidget>

#include "commands/ScreenLock.h"

namespace orvax {

class Shell;
class Dispatcher;

class LockScreen : public ScreenLock {
 public:
  LockScreen(Shell& shell, Dispatcher& commands) : shell_(shell), commands_(commands) {}
  ~LockScreen() override;
  // A second lock while locked changes nothing.
  void Lock() override;
  // Asks for the password once; the right one takes the cover away.
  void AskToUnlock();
  bool Locked() const { return !cover_.isNull(); }

 private:
  Shell& shell_;
  Dispatcher& commands_;
  QPointer<QWidget> cover_;
  QPointer<QWidget> keyboardBefore_;  // the window that had the keyboard when the lock came
  bool asking_ = false;
};

}  // namespace orvax
