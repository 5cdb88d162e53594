#pragma once
// The about box: our own picture with the theme's buttons.

#include "dialogs/DialogFrame.h"

namespace orvax {

class AboutDialog : public DialogFrame {
  Q_OBJECT
 public:
  AboutDialog(Shell& shell, Dispatcher& commands);
  static constexpr QSize kPictureSize{420, 280};

 protected:
  bool LoadBackground() override;
  void OnCommand(const QString& word) override;
};

}  // namespace orvax
