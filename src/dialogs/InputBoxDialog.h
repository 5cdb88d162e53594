#pragma once
// The input box: one line of text, masked with "#" for passwords.

#include <QLabel>
#include <QLineEdit>

#include "dialogs/DialogFrame.h"

namespace orvax {

class InputBoxDialog : public DialogFrame {
  Q_OBJECT
 public:
  InputBoxDialog(Shell& shell, Dispatcher& commands);

  QLabel* prompt;
  QLineEdit* input;
  QTimer focusTimer;

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Asks with `prompt` (alignment code first); `password` masks the typing. Returns InputResult:
// "" when the box was closed.
QString ShowInputBox(Shell& shell, Dispatcher& commands, const QString& prompt, bool password);

}  // namespace orvax
