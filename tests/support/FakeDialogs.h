#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/StockDialogs.h"

namespace orvax::testing {

// Records every box the code would show; input boxes take their answers from a queue
// (an empty queue answers as a cancelled box).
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

  void SetAccent(const QColor& colour) override { accent = colour; }

  std::vector<Shown> messages;
  QColor accent;
  std::vector<Shown> inputs;
  QStringList inputInitials;
  std::deque<std::optional<QString>> answers;
};

}  // namespace orvax::testing
