#pragma once
// Black wherever the theme's layout does not reach: the bars beside a fitted layout, and, where a
// compositor sizes the shell's window itself, the screen around the main window it holds.

#include <QWidget>

namespace orvax {

// A frameless window that paints itself black. No palette or style sheet: the main window, when it
// sits inside, would inherit either.
class Backdrop : public QWidget {
 public:
  Backdrop();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvax
