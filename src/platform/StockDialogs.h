#pragma once
// The plain message box and input box of the toolkit, behind an interface so that tests can
// answer them and see what the user would have been shown.

#include <QString>
#include <optional>

namespace orvax {

enum class MessageIcon { None, Information, Critical };

class StockDialogs {
 public:
  virtual ~StockDialogs() = default;
  // A modal box with an OK button. An empty title means the application's name.
  virtual void Message(const QString& text, const QString& title, MessageIcon icon) = 0;
  // A modal single-line input; nullopt when the user cancels.
  virtual std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial) = 0;
};

// The real boxes, on Qt Widgets.
class QtStockDialogs : public StockDialogs {
 public:
  void Message(const QString& text, const QString& title, MessageIcon icon) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial) override;
};

}  // namespace orvax
