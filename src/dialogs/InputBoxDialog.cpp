#include "dialogs/InputBoxDialog.h"

#include <QKeyEvent>
#include <QProxyStyle>

#include "dialogs/DialogText.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// Masked fields show "#" for every character typed.
class HashMaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return u'#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

InputBoxDialog::InputBoxDialog(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("INPUTBOX"), 2),
      prompt(new QLabel(this)),
      input(new QLineEdit(this)) {
  prompt->hide();
  input->hide();
  auto* mask = new HashMaskStyle;
  mask->setParent(input);
  input->setStyle(mask);
  input->setFrame(false);
  WatchMouse(prompt);
  WatchMouse(input);
  input->installEventFilter(this);  // Enter ends the box
  focusTimer.setInterval(100);
  focusTimer.setSingleShot(true);
  // The field cannot take the focus while the form is still being laid out.
  connect(&focusTimer, &QTimer::timeout, this, [this] { input->setFocus(); });
}

void InputBoxDialog::LoadElements() {
  if (std::optional<ElementRecord> field = Element(QStringLiteral("input1"))) {
    StyleControl(*input, *field);
    input->setEchoMode(shell_.InputPassword == 1 ? QLineEdit::Password : QLineEdit::Normal);
    input->clear();
    input->show();
  }
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label1"))) {
    ShowPrompt(*prompt, *label, shell_.InputPrompt);
  }
  LoadButtonSlots(2);
  focusTimer.start();
}

void InputBoxDialog::OnCommand(const QString& word) {
  shell_.InputResult = word == u"ACTIONCLOSE" ? QString() : input->text();
  accept();
}

bool InputBoxDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      shell_.InputResult = input->text();
      accept();
      return true;
    }
  }
  return DialogFrame::eventFilter(watched, event);
}

QString ShowInputBox(Shell& shell, Dispatcher& commands, const QString& prompt, bool password) {
  shell.InputPrompt = prompt;
  shell.InputPassword = password ? 1 : 0;
  shell.InputResult.clear();
  InputBoxDialog box(shell, commands);
  box.ShowModal();
  return shell.InputResult;
}

}  // namespace orvax
