#pragma once
// Answers modal dialogs as a user would: each dialog that opens gets the next scripted action,
// run from the dialog's own event loop.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <deque>
#include <functional>

#include "dialogs/DialogFrame.h"
#include "dialogs/RequesterDialog.h"
#include "support/NoticePrinter.h"

namespace orvax::testing {

class DialogDriver : public QObject {
 public:
  using Action = std::function<void(DialogFrame&)>;

  DialogDriver() { qApp->installEventFilter(this); }
  ~DialogDriver() override { qApp->removeEventFilter(this); }

  void Then(Action action) { script_.push_back(std::move(action)); }
  // Dialogs seen, in order, by their section's class name.
  std::vector<std::string> opened;
  // The requesters' notices, in the order they showed.
  std::vector<Notice> notices;
  // The last notice's text; "" when none has shown.
  QString LastNoticeText() const { return notices.empty() ? QString() : notices.back().text; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<DialogFrame*>(watched);
    if (dialog == nullptr || event->type() != QEvent::Show) return false;
    opened.push_back(dialog->metaObject()->className());
    if (auto* requester = qobject_cast<RequesterDialog*>(dialog)) notices.push_back(requester->ShownNotice());
    if (script_.empty()) {
      QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });  // unscripted: just close it
      return false;
    }
    Action action = std::move(script_.front());
    script_.pop_front();
    QTimer::singleShot(0, dialog, [dialog, action] { action(*dialog); });
    return false;
  }

 private:
  std::deque<Action> script_;
};

}  // namespace orvax::testing
