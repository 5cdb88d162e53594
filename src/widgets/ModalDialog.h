#pragma once
// Modal dialogs that hand the keyboard back when they close, as a window manager would: with none
// (the shell as the whole session) nobody else does, the X input focus falls to the root window,
// and the keys go wherever the pointer happens to be, or nowhere.

#include <QDialog>

namespace orvax {

// Runs `dialog` modally and returns its result (QDialog::exec's). Afterwards the window that had the
// keyboard before it showed gets it back, when that window is still on screen; otherwise the window
// the dialog belongs to takes it.
int ExecModal(QDialog& dialog);

}  // namespace orvax
