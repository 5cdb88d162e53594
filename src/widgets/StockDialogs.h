#pragma once
// The plain message box and input box of the toolkit, behind an interface so that tests can
// answer them and see what the user would have been shown.

#include <QPalette>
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
  // A modal question with Yes and No buttons; true only for Yes (a closed box is No). Boxes
  // without a user to ask (a terminal's) answer No.
  virtual bool AskYesNo(const QString&, const QString&) { return false; }
  // The theme's accent, once the theme is known: focus, selections and default buttons. Boxes
  // without a look of their own (a terminal's) ignore it.
  virtual void SetAccent(const QColor&) {}
};

// The shell's dark palette around an accent: near-black glass, light text, selections and focus in
// the accent with dark text on it.
QPalette DarkPalette(const QColor& accent);

// The real boxes, on Qt Widgets, in the Fusion style with the dark palette, so the first box a user
// sees already belongs to the shell. Made once the application exists.
class QtStockDialogs : public StockDialogs {
 public:
  QtStockDialogs();
  void SetAccent(const QColor& accent) override;
  void Message(const QString& text, const QString& title, MessageIcon icon) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial) override;
  bool AskYesNo(const QString& text, const QString& title) override;
};

}  // namespace orvax
