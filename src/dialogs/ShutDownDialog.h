#pragma once
// The ways out: log off, shut down, restart, each a theme button with its command word.

#include "dialogs/DialogFrame.h"
#include "widgets/MovieControl.h"

namespace orvax {

class ShutDownDialog : public DialogFrame {
  Q_OBJECT
 public:
  ShutDownDialog(Shell& shell, Dispatcher& commands);
  MovieControl* movie;

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
};

}  // namespace orvax
