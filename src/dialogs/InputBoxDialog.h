#pragma once
// The input box: one line of text, masked with "#" for passwords.

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "dialogs/DialogFrame.h"
#include "dialogs/DialogText.h"

namespace orvax {

// How the input box shows what is typed: as it is, or "#" for every character (passwords).
enum class Typing { Shown, Masked };

struct Prompt {
  QString text;
  TextAlignment alignment = TextAlignment::Centre;
  Typing typing = Typing::Shown;
};

class InputBoxDialog : public DialogFrame {
  Q_OBJECT
 public:
  InputBoxDialog(Shell& shell, Dispatcher& commands, Prompt asked, QWidget* owner = nullptr);

  QLabel* prompt;
  QLineEdit* input;
  QTimer focusTimer;
  // What was typed when the box was ended by its confirming button or Enter; none otherwise.
  const std::optional<QString>& Typed() const { return typed_; }

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish(std::optional<QString> typed);

  const Prompt asked_;
  std::optional<QString> typed_;
  bool enterHeld_ = false;  // Enter went down in the field
};

// Asks with `prompt` in the input box, over `owner` (the main window when none); returns what was
// typed, or none when the box was closed.
std::optional<QString> AskInput(Shell& shell, Dispatcher& commands, const Prompt& prompt, QWidget* owner = nullptr);

}  // namespace orvax
