#pragma once
// The sound chooser a panel opens to pick a theme sound: the dialogs layer shows it.

#include <QString>
#include <optional>

namespace orvax {

class SoundChooser {
 public:
  virtual ~SoundChooser() = default;
  // The file name the user chose; none when the chooser was closed without a choice.
  virtual std::optional<QString> ChooseSound() = 0;
};

}  // namespace orvax
