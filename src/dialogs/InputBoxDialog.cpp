#include "dialogs/InputBoxDialog.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <utility>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogText.h"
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

InputBoxDialog::InputBoxDialog(Shell& shell, Dispatcher& commands, Prompt asked, QWidget* owner)
    : DialogFrame(shell, commands, QLatin1String(dialog_keys::kInputBoxSection), 2, owner),
      prompt(new QLabel(this)),
      input(new QLineEdit(this)),
      asked_(std::move(asked)) {
  setAccessibleName(QStringLiteral("Question"));
  prompt->setBuddy(input);  // the field is called by the prompt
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
  if (std::optional<ElementRecord> field = Element(QLatin1String(dialog_keys::kInputBoxEntry))) {
    StyleControl(*input, *field);
    input->setEchoMode(asked_.typing == Typing::Masked ? QLineEdit::Password : QLineEdit::Normal);
    input->clear();
    input->show();
  }
  if (std::optional<ElementRecord> label = Element(QLatin1String(dialog_keys::kInputBoxText))) {
    ShowPrompt(*prompt, *label, asked_.text, asked_.alignment);
  }
  setAccessibleDescription(asked_.text.trimmed());
  LoadButtonSlots(2);
  focusTimer.start();
}

void InputBoxDialog::Finish(std::optional<QString> typed) {
  typed_ = std::move(typed);
  accept();
}

void InputBoxDialog::OnCommand(const QString& word) {
  Finish(word == kCloseWord ? std::nullopt : std::optional(input->text()));
}

// Enter ends the box when it is let go, and only an Enter pressed in the box: the one that closed
// the dialog before it is let go here too.
bool InputBoxDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (watched != input || !key) return DialogFrame::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  if (press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter) return DialogFrame::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    enterHeld_ = true;
  } else if (!press->isAutoRepeat() && std::exchange(enterHeld_, false)) {
    Finish(input->text());
  }
  return true;
}

std::optional<QString> AskInput(Shell& shell, Dispatcher& commands, const Prompt& prompt, QWidget* owner) {
  InputBoxDialog box(shell, commands, prompt, owner);
  box.ShowModal();
  return box.Typed();
}

}  // namespace orvax
