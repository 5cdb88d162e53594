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

  QListWidget* File1;  // nothing is chosen until the user selects a file
  QLabel* Label1;      // the chosen file, upper case; empty while none is
  QLabel* Label2;      // the header

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  void ListThemeSounds();
  void ShowChoice();
  void PlaySelected();
};

}  // namespace orvax
