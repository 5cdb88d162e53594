#pragma once
// The buttons a screen shows, per family of controls: each entry keeps the button's element line
// (after the user's overrides) and whether the password gate guards it.

#include <QString>
#include <vector>

namespace orvax {

class ButtonTable {
 public:
  explicit ButtonTable(int capacity)
      : Descriptor(static_cast<size_t>(capacity)), SecFlag(static_cast<size_t>(capacity)) {}

  int Capacity() const { return static_cast<int>(Descriptor.size()); }
  int count = 0;
  std::vector<QString> Descriptor;
  std::vector<QString> SecFlag;  // "1": secured
};

}  // namespace orvax
