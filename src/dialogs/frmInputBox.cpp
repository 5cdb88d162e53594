/*
 * Shows a one-line text prompt and passes the typed text back through the shell's InputResult.
 * ShowInputBox sets the prompt and password flag, runs the box modally and returns what the box
 * stored. Enter or any button but ACTIONCLOSE stores the text; closing stores nothing.
 */
#include "dialogs/frmInputBox.h"

#include <QKeyEvent>
#include <QProxyStyle>

#include "dialogs/DialogText.h"
#include "shell/Shell.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

// Masked fields show "#" for every character typed.
class HashMaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Answering this hint replaces the style's mask character for the field it is set on.
    if (hint == SH_LineEdit_PasswordCharacter) return u'#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

frmInputBox::frmInputBox(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("INPUTBOX"), 2),
      Label1(new QLabel(this)),
      Text1(new QLineEdit(this)) {
  Label1->hide();
  Text1->hide();
  auto* mask = new HashMaskStyle;
  // setStyle does not take ownership, so parenting the style to the field ties the style's
  // lifetime to the field.
  mask->setParent(Text1);
  Text1->setStyle(mask);
  Text1->setFrame(false);
  WatchMouse(Label1);
  WatchMouse(Text1);
  Text1->installEventFilter(this);  // Enter ends the box
  Timer1.setInterval(100);
  Timer1.setSingleShot(true);
  // The field cannot take the focus while the form is still being laid out.
  connect(&Timer1, &QTimer::timeout, this, [this] { Text1->setFocus(); });
}

void frmInputBox::LoadElements() {
  if (std::optional<ElementRecord> input = Element(QStringLiteral("input1"))) {
    StyleControl(*Text1, *input);
    Text1->setEchoMode(shell_.InputPassword == 1 ? QLineEdit::Password : QLineEdit::Normal);
    Text1->clear();
    Text1->show();
  }
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label1"))) {
    ShowPrompt(*Label1, *label, shell_.InputPrompt);
  }
  LoadButtonSlots(2);
  Timer1.start();
}

void frmInputBox::OnCommand(const QString& word) {
  // Any button other than ACTIONCLOSE counts as confirming and keeps the typed text.
  shell_.InputResult = word == u"ACTIONCLOSE" ? QString() : Text1->text();
  accept();
}

bool frmInputBox::eventFilter(QObject* watched, QEvent* event) {
  // Only Enter on the field is handled here. Returning true consumes it; everything else goes on
  // to the base filter.
  if (watched == Text1 && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      shell_.InputResult = Text1->text();
      accept();
      return true;
    }
  }
  return DialogFrame::eventFilter(watched, event);
}

QString ShowInputBox(Shell& shell, Dispatcher& commands, const QString& prompt, bool password) {
  shell.InputPrompt = prompt;
  shell.InputPassword = password ? 1 : 0;
  // Clearing first means a box closed with ACTIONCLOSE returns an empty string.
  shell.InputResult.clear();
  frmInputBox box(shell, commands);
  box.ShowModal();
  return shell.InputResult;
}

}  // namespace orvax
