#pragma once
// The sound chooser: lists the theme's wave files, plays the chosen one, hands its name back.

#include <QLabel>
#include <QListWidget>

#include "dialogs/DialogFrame.h"

namespace orvax {

class SoundChooserDialog : public DialogFrame {
  Q_OBJECT
 public:
  SoundChooserDialog(Shell& shell, Dispatcher& commands);

  QListWidget* soundFiles;  // nothing is chosen until the user selects a file
  QLabel* choice;           // the chosen file, upper case; empty while none is
  QLabel* header;           // the header

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  void ListThemeSounds();
  void ShowChoice();
  void PlaySelected();
};

}  // namespace orvax
