#include "widgets/ModalDialog.h"

#include <QApplication>
#include <QPointer>

#include "platform/KeyboardFocus.h"

namespace orvax {

int ExecModal(QDialog& dialog) {
  const QPointer<QWidget> before = QApplication::activeWindow();
  const int result = dialog.exec();
  if (before && before->isVisible()) GiveKeyboard(*before);
  return result;
}

}  // namespace orvax
