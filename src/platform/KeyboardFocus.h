#pragma once
// Handing the keyboard to one of the program's windows at once, with or without a window manager.

class QWidget;

namespace orvax {

// Gives `window` the keyboard now. On X the focus is set at the current server time: when a
// dialog's window goes away the server hands the focus to the root window at that moment, and a
// request stamped with the time of the key that closed the dialog comes too late and is dropped;
// the keys would then follow the pointer, onto the black bars around a fitted screen.
void GiveKeyboard(QWidget& window);

}  // namespace orvax
