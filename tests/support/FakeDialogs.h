#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "widgets/StockDialogs.h"

namespace orvax::testing {

// Records every box the code would show; input boxes and Yes/No questions take their answers
// from queues (an empty queue answers as a cancelled box, and No).
class FakeDialogs : public StockDialogs {
 public:
  struct Shown {
    QString text;
    QString title;
    MessageIcon icon;
  };

  void Message(const QString& text, const QString& title, MessageIcon icon) override {
    messages.push_back({text, title, icon});
  }
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial) override {
    inputs.push_back({prompt, title, MessageIcon::None});
    inputInitials.push_back(initial);
    std::optional<QString> answer;
    if (!answers.empty()) {
      answer.swap(answers.front());
      answers.pop_front();
    }
    return answer;
  }

  bool AskYesNo(const QString& text, const QString& title) override {
    questions.push_back({text, title, MessageIcon::None});
    if (yesNoAnswers.empty()) return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }

  void SetAccent(const QColor& colour) override { accent = colour; }

  std::vector<Shown> messages;
  QColor accent;
  std::vector<Shown> inputs;
  QStringList inputInitials;
  std::deque<std::optional<QString>> answers;
  std::vector<Shown> questions;
  std::deque<bool> yesNoAnswers;
};

}  // namespace orvax::testing
