#pragma once
// The gate before a secured button's click: the dialogs layer asks for the password.

namespace orvax {

class PasswordGate {
 public:
  virtual ~PasswordGate() = default;
  // True only when the user has given the exact password; says nothing else on false.
  virtual bool CheckPassword() = 0;
};

}  // namespace orvax
