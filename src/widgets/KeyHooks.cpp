#include "widgets/KeyHooks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace orvax {
namespace {

// Sees every key of the program: the control with the focus inside the area may be made by the
// area's owner long after the hook.
class EscapeHook : public QObject {
 public:
  EscapeHook(QWidget& area, std::function<void()> act) : QObject(&area), area_(area), act_(std::move(act)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || (target != &area_ && !area_.isAncestorOf(target)) || !area_.isVisible()) return false;
    act_();
    return true;
  }

 private:
  QWidget& area_;
  std::function<void()> act_;
};

// A click moves the cursor where it lands once the field has the focus: the selection is made
// when the button is let go.
class WholeSelection : public QObject {
 public:
  explicit WholeSelection(QLineEdit& field) : QObject(&field), field_(field) { field.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      clicked_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
    } else if (event->type() == QEvent::MouseButtonRelease && clicked_) {
      clicked_ = false;
      if (!field_.hasSelectedText()) field_.selectAll();
    }
    return false;
  }

 private:
  QLineEdit& field_;
  bool clicked_ = false;
};

}  // namespace

void OnEscapeWithin(QWidget& area, std::function<void()> act) { new EscapeHook(area, std::move(act)); }

void SelectAllOnClick(QLineEdit& field) { new WholeSelection(field); }

}  // namespace orvax
