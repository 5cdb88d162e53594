#pragma once
// The longest text of a multi-line text box, as the forms' text boxes had: whatever would make
// the text longer (typing, pasting, setting it) is cut back to the limit at once, so the box
// never holds more than `maxLength` characters. Setting a limit again replaces the earlier one.

class QTextEdit;

namespace orvax {

void SetMaxLength(QTextEdit& box, int maxLength);

}  // namespace orvax
