/*
 * Shows a message box whose theme movie and alarm depend on a level, and reports whether the user
 * confirmed. ShowRequester stores the text and level on the shell. LoadElements picks the movie
 * and alarm, starts the repeating alarm and shows the prompt. It loads two buttons below level 10
 * and a single notice button from 10 up.
 */
#include "dialogs/frmRequester.h"

#include "commands/mod_Actions.h"
#include "dialogs/DialogText.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

// The last digit picks the colour in each band: 1, 11 and 21 give yellow; 2, 12 and 22 give green;
// anything else, such as 0 or 13, gives red.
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

frmRequester::frmRequester(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("REQUESTER"), 2),
      Label1(new QLabel(this)),
      Animation1(new MovieControl(this)) {
  Label1->hide();
  Animation1->hide();
  WatchMouse(Label1);
  WatchMouse(Animation1);
  connect(&Timer1, &QTimer::timeout, this, [this] { PlayWave(shell_, alarm_, SoundService::kAsync); });
}

qint64 frmRequester::AlarmInterval(qint64 lengthMs) {
  // A sound at least kLongestAlarmPause long repeats as soon as it ends. A shorter one waits
  // kLongestAlarmPause, but never more than twice its own length.
  return std::min(2 * lengthMs, std::max(kLongestAlarmPause, lengthMs));
}

void frmRequester::LoadElements() {
  LoadMovie();
  StartAlarm();
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label1"))) {
    ShowPrompt(*Label1, *label, shell_.RequesterText);
  }
  if (shell_.RequesterLevel < 10) {
    LoadButtonSlots(2);
  } else {
    LoadSingleButton();
  }
}

void frmRequester::LoadMovie() {
  alarm_.clear();
  Animation1->Close();
  Animation1->hide();
  const std::optional<ElementRecord> movie = Element(MovieKey(shell_.RequesterLevel));
  if (!movie) return;
  Animation1->SetAutoPlay(true);
  Animation1->Open(ThemeMovie(shell_, movie->Field(1)));
  Animation1->setGeometry(movie->Rect());
  Animation1->show();
  // Levels 20 and up show the movie without an alarm.
  if (shell_.RequesterLevel < 20) alarm_ = movie->Field(2);
}

void frmRequester::StartAlarm() {
  // Stopping first keeps a reload from leaving an earlier alarm repeating.
  Timer1.stop();
  SoundService* sound = shell_.services.sound;
  if (alarm_.isEmpty() || sound == nullptr) return;
  const qint64 length = sound->Length(ThemeSound(shell_, alarm_));
  if (length <= 0) return;  // no such sound: silence
  Timer1.setInterval(static_cast<int>(AlarmInterval(length)));
  PlayWave(shell_, alarm_, SoundService::kAsync);
  Timer1.start();
}

// Notices have one button, "button3", whose security flag is the user's "secbutton0".
void frmRequester::LoadSingleButton() {
  std::optional<ElementRecord> record = Element(QStringLiteral("button3"));
  if (!record) return;
  if (std::optional<QString> sounds = UserValue(shell_, section_, QStringLiteral("soundbutton3"))) {
    ApplySoundOverride(*record, *sounds);
  }
  picBut->LoadSingle(*record, UserValue(shell_, section_, QStringLiteral("secbutton0")).value_or(QStringLiteral("0")));
}

void frmRequester::OnCommand(const QString& word) {
  // The alarm stops before answering, so no repeat fires while the command runs.
  Timer1.stop();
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
  frmRequester requester(shell, commands);
  requester.ShowModal();
  return shell.RequesterAnswer;
}

}  // namespace orvax
