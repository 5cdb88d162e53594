#pragma once
// Hooks on controls the shell does not draw itself (a web page, a plain text field), for the keys
// and clicks it wants answered alike everywhere.

#include <functional>

class QLineEdit;
class QWidget;

namespace orvax {

// Escape pressed anywhere inside `area` (the area or any control in it, made now or later) runs
// `act`, before the control itself sees the key: a web page would keep it.
void OnEscapeWithin(QWidget& area, std::function<void()> act);

// A click into `field` from elsewhere selects all its text, so that typing replaces it.
void SelectAllOnClick(QLineEdit& field);

}  // namespace orvax
