#pragma once
// The requester: a message with one acknowledging button or a yes/no pair, a coloured movie
// telling how serious it is, and a repeating alarm.

#include <QLabel>

#include "dialogs/DialogFrame.h"
#include "dialogs/Notice.h"
#include "widgets/MovieControl.h"

namespace orvax {

class RequesterDialog : public DialogFrame {
  Q_OBJECT
 public:
  RequesterDialog(Shell& shell, Dispatcher& commands, Notice notice);

  // The longest pause between two alarms (a timer's longest interval in the old days); an alarm
  // longer than that repeats when it ends.
  static constexpr qint64 kLongestAlarmPause = 32700;
  // Twice the alarm's length, capped as above.
  static qint64 AlarmInterval(qint64 lengthMs);

  QLabel* message;
  MovieControl* severityMovie;
  QTimer alarmTimer;
  QString AlarmName() const { return alarm_; }
  const Notice& ShownNotice() const { return notice_; }
  // Dismissed until the confirming button is clicked.
  Answer GivenAnswer() const { return answer_; }

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;
  // Enter answers the first button.
  void OnEnter() override { HandleButton(0); }

 private:
  void LoadMovie();
  void StartAlarm();
  void LoadSingleButton();

  const Notice notice_;
  Answer answer_ = Answer::Dismissed;
  QString alarm_;
};

// Shows the requester with `notice` and returns how the user left it.
Answer Ask(Shell& shell, Dispatcher& commands, const Notice& notice);

}  // namespace orvax
