#pragma once
// The shell as host of its mixer control: the control's messages are the shell's message boxes, and
// what it saves between sessions lives in user.ini section BEXO.

#include "mixer/BexoControl.h"

namespace orvax {

class Shell;

// Shows the control's messages as plain boxes titled with the shell's name; the control's property
// changes and events ask nothing of the shell.
class BexoHost : public bexo::Container {
 public:
  explicit BexoHost(Shell& shell) : shell_(shell) {}
  void PropertyChanged(const std::string&) override {}
  void EventRaised(const std::string&) override {}
  void ShowMessage(const std::string& text) override;

 private:
  Shell& shell_;
};

// Gives the control its saved values (defaults for keys never saved). Touches no mixer.
void ReadBexoProperties(Shell& shell, bexo::Control& control);
// Saves the control's stored values in one write of user.ini; false when the write failed.
bool WriteBexoProperties(Shell& shell, const bexo::Control& control);

}  // namespace orvax
