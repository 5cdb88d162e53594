#pragma once
// The sound chooser a panel opens to pick a theme sound: the dialogs layer shows it.

#include <QString>

namespace orvax {

class SoundChooser {
 public:
  virtual ~SoundChooser() = default;
  // The file name the user chose; "" when the chooser was closed without a choice.
  virtual QString ChooseSound() = 0;
};

}  // namespace orvax
