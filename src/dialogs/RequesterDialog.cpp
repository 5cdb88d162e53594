#include "dialogs/RequesterDialog.h"

#include "commands/Dispatcher.h"
#include "dialogs/DialogText.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

QString MovieKey(int level) {
  switch (level) {
    case 1:
    case 11:
    case 21:
      return QStringLiteral("movieyellow");
    case 2:
    case 12:
    case 22:
      return QStringLiteral("moviegreen");
    default:
      return QStringLiteral("moviered");
  }
}

}  // namespace

RequesterDialog::RequesterDialog(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("REQUESTER"), 2),
      message(new QLabel(this)),
      severityMovie(new MovieControl(this)) {
  message->hide();
  severityMovie->hide();
  WatchMouse(message);
  WatchMouse(severityMovie);
  connect(&alarmTimer, &QTimer::timeout, this, [this] { PlayWave(shell_, alarm_, SoundService::kAsync); });
}

qint64 RequesterDialog::AlarmInterval(qint64 lengthMs) {
  return std::min(2 * lengthMs, std::max(kLongestAlarmPause, lengthMs));
}

void RequesterDialog::LoadElements() {
  LoadMovie();
  StartAlarm();
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label1"))) {
    ShowPrompt(*message, *label, shell_.RequesterText);
  }
  if (shell_.RequesterLevel < 10) {
    LoadButtonSlots(2);
  } else {
    LoadSingleButton();
  }
}

void RequesterDialog::LoadMovie() {
  alarm_.clear();
  severityMovie->Close();
  severityMovie->hide();
  const std::optional<ElementRecord> movie = Element(MovieKey(shell_.RequesterLevel));
  if (!movie) return;
  severityMovie->SetAutoPlay(true);
  severityMovie->Open(ThemeMovie(shell_, movie->Field(1)));
  severityMovie->setGeometry(movie->Rect());
  severityMovie->show();
  if (shell_.RequesterLevel < 20) alarm_ = movie->Field(2);
}

void RequesterDialog::StartAlarm() {
  alarmTimer.stop();
  SoundService* sound = shell_.services.sound;
  if (alarm_.isEmpty() || sound == nullptr) return;
  const qint64 length = sound->Length(ThemeSound(shell_, alarm_));
  if (length <= 0) return;  // no such sound: silence
  alarmTimer.setInterval(static_cast<int>(AlarmInterval(length)));
  PlayWave(shell_, alarm_, SoundService::kAsync);
  alarmTimer.start();
}

// Notices have one button, "button3", whose security flag is the user's "secbutton0".
void RequesterDialog::LoadSingleButton() {
  std::optional<ElementRecord> record = Element(QStringLiteral("button3"));
  if (!record) return;
  if (std::optional<QString> sounds = UserValue(shell_, section_, QStringLiteral("soundbutton3"))) {
    ApplySoundOverride(*record, *sounds);
  }
  buttonFamily->LoadSingle(*record,
                           UserValue(shell_, section_, QStringLiteral("secbutton0")).value_or(QStringLiteral("0")));
}

void RequesterDialog::OnCommand(const QString& word) {
  alarmTimer.stop();
  if (word == u"ACTIONCLOSE") {
    shell_.RequesterAnswer = 0;
  } else {
    shell_.RequesterAnswer = 1;
    RunCommand(commands_, word);
  }
  accept();
}

int ShowRequester(Shell& shell, Dispatcher& commands, const QString& text, int level) {
  shell.RequesterText = text;
  shell.RequesterLevel = static_cast<qint16>(level);
  shell.RequesterAnswer = 0;  // the confirming button is the only yes
  RequesterDialog requester(shell, commands);
  requester.ShowModal();
  return shell.RequesterAnswer;
}

}  // namespace orvax
