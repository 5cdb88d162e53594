/*
 * Shows a Notice in the themed requester. LoadElements opens the severity movie, starts the alarm
 * from that movie element's sound, fills the text label, and loads either the yes/no pair or a
 * single button. OnCommand stops the alarm, records Dismissed for the close word or Confirmed
 * after running any other word, then closes. Ask builds one requester per call and returns its
 * answer.
 */
#include "dialogs/RequesterDialog.h"

#include "commands/Dispatcher.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogText.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/GeneralKeys.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// Warning, and any value outside the three named ones, choose the red movie.
QString MovieKey(Severity severity) {
  switch (severity) {
    case Severity::Caution:
      return QLatin1String(dialog_keys::kSignalYellow);
    case Severity::Note:
      return QLatin1String(dialog_keys::kSignalGreen);
    case Severity::Warning:
      break;
  }
  return QLatin1String(dialog_keys::kSignalRed);
}

}  // namespace

RequesterDialog::RequesterDialog(Shell& shell, Dispatcher& commands, Notice notice)
    : DialogFrame(shell, commands, QLatin1String(dialog_keys::kRequesterSection), 2),
      message(new QLabel(this)),
      severityMovie(new MovieControl(this)),
      notice_(std::move(notice)) {
  setAccessibleName(QStringLiteral("Message"));
  message->hide();
  severityMovie->hide();
  WatchMouse(message);
  WatchMouse(severityMovie);
  // Each timeout replays the same sound; the interval is set in StartAlarm.
  connect(&alarmTimer, &QTimer::timeout, this, [this] { PlayWave(shell_, alarm_, SoundService::kAsync); });
}

qint64 RequesterDialog::AlarmInterval(qint64 lengthMs) {
  // A 1000 ms sound repeats every 2000 ms; one of 20000 ms every 32700 ms; one of 40000 ms every
  // 40000 ms, that is, as it ends.
  return std::min(2 * lengthMs, std::max(kLongestAlarmPause, lengthMs));
}

void RequesterDialog::LoadElements() {
  // LoadMovie must come first, because it sets alarm_, which StartAlarm reads.
  LoadMovie();
  StartAlarm();
  if (std::optional<ElementRecord> label = Element(QLatin1String(dialog_keys::kRequesterText))) {
    // The prepended CR LF gives the text its blank first line.
    ShowPrompt(*message, *label, QStringLiteral("\r\n") + notice_.text, notice_.alignment);
  }
  setAccessibleDescription(notice_.text.trimmed());  // read out as the dialog opens
  if (notice_.buttons == Buttons::YesNo) {
    LoadButtonSlots(2);
    FocusButton(QString::fromUtf16(kCloseWord));  // every question asks before deleting
  } else {
    LoadSingleButton();
  }
}

void RequesterDialog::LoadMovie() {
  // Earlier state is cleared first, so a missing movie element leaves no movie shown and no alarm.
  alarm_.clear();
  severityMovie->Close();
  severityMovie->hide();
  const std::optional<ElementRecord> movie = Element(MovieKey(notice_.severity));
  if (!movie) return;
  severityMovie->SetAutoPlay(true);
  severityMovie->Open(ThemeMovie(shell_, (*movie)[AlarmField::Movie]));
  severityMovie->setGeometry(movie->Rect());
  severityMovie->show();
  // A silent notice leaves alarm_ empty, which keeps the timer from starting.
  if (notice_.alarm == Alarm::Sounds) alarm_ = (*movie)[AlarmField::Sound];
}

void RequesterDialog::StartAlarm() {
  alarmTimer.stop();
  SoundService* sound = shell_.services.sound;
  // Without an alarm name or a sound service, the requester stays quiet.
  if (alarm_.isEmpty() || sound == nullptr) return;
  const qint64 length = sound->Length(ThemeSound(shell_, alarm_));
  if (length <= 0) return;  // no such sound: silence
  alarmTimer.setInterval(static_cast<int>(AlarmInterval(length)));
  // The first play is immediate; the timer only repeats it.
  PlayWave(shell_, alarm_, SoundService::kAsync);
  alarmTimer.start();
}

// Notices have one button, "button3", whose security flag is the user's "secbutton0".
void RequesterDialog::LoadSingleButton() {
  const QString button = QLatin1String(general_keys::kButton);
  std::optional<ElementRecord> record = Element(button + u'3');
  // Without a "button3" element, the notice shows no button.
  if (!record) return;
  if (std::optional<QString> sounds =
          UserValue(shell_, section_, QLatin1String(general_keys::kUserSounds) + button + u'3')) {
    ApplySoundOverride(*record, *sounds);
  }
  const QString securityKey = QLatin1String(general_keys::kUserSecurity) + button + u'0';
  // When the user has no security entry, the button is loaded with "0".
  buttonFamily->LoadSingle(section_, *record, UserValue(shell_, section_, securityKey).value_or(QStringLiteral("0")));
}

void RequesterDialog::OnCommand(const QString& word) {
  // The alarm stops before any command runs, so it does not sound over what that command opens.
  alarmTimer.stop();
  if (word == kCloseWord) {
    answer_ = Answer::Dismissed;
  } else {
    answer_ = Answer::Confirmed;
    RunCommand(commands_, word);
  }
  accept();
}

// Answer stays Dismissed when the window is closed some other way or Load fails.
Answer Ask(Shell& shell, Dispatcher& commands, const Notice& notice) {
  RequesterDialog requester(shell, commands, notice);
  requester.ShowModal();
  return requester.GivenAnswer();
}

}  // namespace orvax
