#include "widgets/ModalDialog.h"

#include <QApplication>
#include <QPointer>

namespace orvax {

int ExecModal(QDialog& dialog) {
  const QPointer<QWidget> before = QApplication::activeWindow();
  const int result = dialog.exec();
  if (before && before->isVisible()) before->activateWindow();
  return result;
}

}  // namespace orvax
