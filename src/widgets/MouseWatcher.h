#pragma once
// Runs one handler on every mouse press, move and release over the controls it watches: the
// hover feedback polls the pointer on those events, whatever the control.

#include <QObject>
#include <QWidget>
#include <functional>

namespace orvax {

class MouseWatcher : public QObject {
 public:
  MouseWatcher(std::function<void()> onMouse, QObject* parent) : QObject(parent), onMouse_(std::move(onMouse)) {}

  // Also turns on mouse tracking, so moves arrive without a button held. Controls made inside it
  // later are watched as they are polished.
  void Watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onMouse_;
};

}  // namespace orvax
