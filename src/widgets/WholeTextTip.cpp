/*
 * Shows a cut line's whole text as a tooltip at the pointer, or hides any tip.
 */
#include "widgets/WholeTextTip.h"

#include <QHelpEvent>
#include <QToolTip>

namespace orvax {

void ShowWholeTextTip(const QHelpEvent& help, const QString& whole, QWidget* viewport) {
  if (whole.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help.globalPos(), whole, viewport);
  }
}

}  // namespace orvax
