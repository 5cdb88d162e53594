#pragma once

class QHelpEvent;
class QString;
class QWidget;

namespace orvax {

// Where the pointer rests on a cut line the lists tell it whole; over a line shown whole, nothing.
void ShowWholeTextTip(const QHelpEvent& help, const QString& whole, QWidget* viewport);

}  // namespace orvax
