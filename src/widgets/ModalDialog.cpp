#include "widgets/ModalDialog.h"

#include <QApplication>
#include <QPointer>

#include "platform/KeyboardFocus.h"

namespace orvax {

int ExecModal(QDialog& dialog) {
  const QPointer<QWidget> before = QApplication::activeWindow();
  const QPointer<QWidget> owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  const int result = dialog.exec();
  // A dialog that follows straight on another (a requester after the input box) opens before the
  // keyboard handed back by the first has arrived: no window of ours is active then, and the
  // keyboard goes to the window the dialog belongs to.
  QWidget* next = before && before->isVisible() ? before.data() : owner.data();
  if (next != nullptr && next->isVisible()) GiveKeyboard(*next);
  return result;
}

}  // namespace orvax
