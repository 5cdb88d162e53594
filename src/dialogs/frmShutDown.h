#pragma once
// The ways out: log off, shut down, restart, each a theme button with its command word.

#include "dialogs/DialogFrame.h"
#include "platform/MovieControl.h"

namespace orvax {

class frmShutDown : public DialogFrame {
  Q_OBJECT
 public:
  frmShutDown(Shell& shell, Dispatcher& commands);
  MovieControl* Animation1;

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
};

// The about box: our own picture with the theme's buttons.
class frmAbout : public DialogFrame {
  Q_OBJECT
 public:
  frmAbout(Shell& shell, Dispatcher& commands);
  static constexpr QSize kPictureSize{420, 280};

 protected:
  bool LoadBackground() override;
  void OnCommand(const QString& word) override;
};

}  // namespace orvax
