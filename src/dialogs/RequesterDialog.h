#pragma once
// The requester: a message with one acknowledging button or a yes/no pair, a coloured movie
// telling how serious it is, and a repeating alarm.

#include <QLabel>

#include "dialogs/DialogFrame.h"
#include "widgets/MovieControl.h"

namespace orvax {

class RequesterDialog : public DialogFrame {
  Q_OBJECT
 public:
  RequesterDialog(Shell& shell, Dispatcher& commands);

  // The longest pause between two alarms (a timer's longest interval in the old days); an alarm
  // longer than that repeats when it ends.
  static constexpr qint64 kLongestAlarmPause = 32700;
  // Twice the alarm's length, capped as above.
  static qint64 AlarmInterval(qint64 lengthMs);

  QLabel* message;
  MovieControl* severityMovie;
  QTimer alarmTimer;
  QString AlarmName() const { return alarm_; }

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
  // Enter answers the first button.
  void OnEnter() override { HandleButton(0); }

 private:
  void LoadMovie();
  void StartAlarm();
  void LoadSingleButton();

  QString alarm_;
};

// Shows the requester with `text` (alignment code first) at `level`; returns RequesterAnswer:
// 1 for a confirming button, 0 for every other way out, the close button, Escape and a close by
// the window manager, and also when the theme cannot dress the requester.
int ShowRequester(Shell& shell, Dispatcher& commands, const QString& text, int level);

}  // namespace orvax
