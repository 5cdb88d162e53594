#pragma once
// The sound chooser: lists the theme's wave files, plays the chosen one, hands its name back.

#include <QLabel>
#include <QListWidget>
#include <optional>

#include "dialogs/DialogFrame.h"

namespace orvax {

class SoundChooserDialog : public DialogFrame {
  Q_OBJECT
 public:
  // `heading` is the header's text.
  SoundChooserDialog(Shell& shell, Dispatcher& commands, QString heading);

  QListWidget* soundFiles;  // nothing is chosen until the user selects a file
  QLabel* choice;           // the chosen file, upper case; empty while none is
  QLabel* header;           // the header

  // WAVEBOXOK: the file shown as chosen becomes the answer, when there is one.
  void TakeChoice();
  // The chosen file, upper case; none until a choice is taken.
  const std::optional<QString>& Chosen() const { return chosen_; }

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  void ListThemeSounds();
  void ShowChoice();
  void PlaySelected();

  const QString heading_;
  std::optional<QString> chosen_;
};

}  // namespace orvax
