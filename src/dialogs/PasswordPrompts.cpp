/*
 * Implements the password prompts. CheckPassword surrounds a masked input box with the theme's
 * gate sounds. ChangePassword chains the check, two entries, a test that user.ini can store them,
 * and the write, and it reports each outcome in a requester notice. AskFirstPassword uses the
 * stock input dialog and asks again until the answer can be stored.
 */
#include "dialogs/PasswordPrompts.h"

#include "dialogs/DialogKeys.h"
#include "dialogs/InputBoxDialog.h"
#include "dialogs/RequesterDialog.h"
#include "ini/DigitCode.h"
#include "platform/Sound.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "shell/StartupKeys.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

void PlayGateSound(Shell& shell, const QString& key) {
  // When the theme has no such key, no sound plays.
  if (std::optional<QString> sound = ThemeValue(shell, QLatin1String(dialog_keys::kGateSection), key)) {
    PlayWave(shell, *sound, SoundService::kAsync);
  }
}

}  // namespace

// The comparison is exact and case-sensitive. The answering sound plays after the box closes, so
// it is heard in both outcomes.
bool CheckPassword(Shell& shell, Dispatcher& commands, QWidget* owner) {
  PlayGateSound(shell, QLatin1String(dialog_keys::kGateStart));
  // A closed box is the empty entry, which opens the gate of an empty password.
  const bool right =
      AskInput(shell, commands, {.text = QStringLiteral("ENTER Security Password"), .typing = Typing::Masked}, owner)
          .value_or(QString()) == shell.Password;
  PlayGateSound(shell, QLatin1String(right ? dialog_keys::kGateRight : dialog_keys::kGateWrong));
  return right;
}

void ChangePassword(Shell& shell, Dispatcher& commands) {
  if (!CheckPassword(shell, commands)) {
    Ask(shell, commands,
        Notice{.text = QStringLiteral("ACCESS DENIED, WRONG PASSWORD"), .severity = Severity::Warning});
    return;
  }
  // Both boxes closed are the empty password, given twice.
  const QString first =
      AskInput(shell, commands, {.text = QStringLiteral("ENTER New Security Password")}).value_or(QString());
  const QString second =
      AskInput(shell, commands, {.text = QStringLiteral("ENTER New Security Password Again")}).value_or(QString());
  // When the two entries differ, the function returns without any notice, and nothing is changed.
  if (first != second) return;
  if (const QString unstorable = UnencodableCharacters(first); !unstorable.isEmpty()) {
    Ask(shell, commands,
        Notice{.text = QStringLiteral("Password NOT Changed:\r\nit cannot hold ") + unstorable,
               .severity = Severity::Warning});
    return;
  }
  // The password in use and the stored one change together or not at all.
  if (!WriteIni(shell, QLatin1String(startup_keys::kSection), QLatin1String(startup_keys::kPassword),
                EncodeDigits(first), shell.UserFile(), WriteFailure::ToldByCaller)) {
    Ask(shell, commands, Notice{.text = QStringLiteral("Password NOT Saved"), .severity = Severity::Warning});
    return;
  }
  // The password in use changes only after the write succeeded.
  shell.Password = first;
  Ask(shell, commands, Notice{.text = QStringLiteral("Password Changed and Saved"), .severity = Severity::Note});
}

QString AskFirstPassword(Shell& shell) {
  for (;;) {
    QString answer = shell.services.dialogs
                         .Input(QStringLiteral("Please enter a PASSWORD for secured sections"), shell.AppTitle,
                                QStringLiteral("morvaine"))
                         .value_or(QString());
    // "abc\r\n" loses both characters and becomes "abc"; "abc\n\n\n" keeps one break and becomes
    // "abc\n".
    for (int i = 0; i < 2 && (answer.endsWith(u'\r') || answer.endsWith(u'\n')); ++i) answer.chop(1);
    const QString unstorable = UnencodableCharacters(answer);
    // Only an answer whose characters can all be stored ends the loop; otherwise the message names
    // the offending characters and the question is asked again.
    if (unstorable.isEmpty()) return answer;
    shell.services.dialogs.Message(
        QStringLiteral("The password cannot hold %1.\nPlease use the letters, digits and signs of Western European "
                       "languages.")
            .arg(unstorable),
        shell.AppTitle, MessageIcon::Information);
  }
}

}  // namespace orvax
