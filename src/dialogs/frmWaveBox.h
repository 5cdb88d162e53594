#pragma once
// The sound chooser: lists the theme's wave files, plays the chosen one, hands its name back.

#include <QLabel>
#include <QListWidget>

#include "dialogs/DialogFrame.h"

namespace orvax {

class frmWaveBox : public DialogFrame {
  Q_OBJECT
 public:
  frmWaveBox(Shell& shell, Dispatcher& commands);

  QListWidget* File1;
  QLabel* Label1;  // the chosen file, upper case
  QLabel* Label2;  // the header

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  void ListThemeSounds();
  void PlaySelected();
};

}  // namespace orvax
