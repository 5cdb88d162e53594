#include "dialogs/PasswordPrompts.h"

#include "dialogs/InputBoxDialog.h"
#include "dialogs/RequesterDialog.h"
#include "ini/DigitCode.h"
#include "platform/Sound.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

void PlayGateSound(Shell& shell, const QString& key) {
  if (std::optional<QString> sound = ThemeValue(shell, QStringLiteral("SECURITY"), key)) {
    PlayWave(shell, *sound, SoundService::kAsync);
  }
}

}  // namespace

bool CheckPassword(Shell& shell, Dispatcher& commands) {
  PlayGateSound(shell, QStringLiteral("inputstart"));
  const bool right = ShowInputBox(shell, commands, QStringLiteral("1ENTER Security Password"), true) == shell.Password;
  PlayGateSound(shell, right ? QStringLiteral("inputok") : QStringLiteral("inputfail"));
  return right;
}

void ChangePassword(Shell& shell, Dispatcher& commands) {
  if (!CheckPassword(shell, commands)) {
    ShowRequester(shell, commands, QStringLiteral("1\r\nACCESS DENIED, WRONG PASSWORD"), 10);
    return;
  }
  const QString first = ShowInputBox(shell, commands, QStringLiteral("1ENTER New Security Password"), false);
  const QString second = ShowInputBox(shell, commands, QStringLiteral("1ENTER New Security Password Again"), false);
  if (first != second) return;
  if (const QString unstorable = UnencodableCharacters(first); !unstorable.isEmpty()) {
    ShowRequester(shell, commands, QStringLiteral("1\r\nPassword NOT Changed:\r\nit cannot hold ") + unstorable, 10);
    return;
  }
  // The password in use and the stored one change together or not at all.
  if (!WriteIni(shell, QStringLiteral("GENERAL"), QStringLiteral("password"), EncodeDigits(first), shell.UserFile(),
                WriteFailure::ToldByCaller)) {
    ShowRequester(shell, commands, QStringLiteral("1\r\nPassword NOT Saved"), 10);
    return;
  }
  shell.Password = first;
  ShowRequester(shell, commands, QStringLiteral("1\r\nPassword Changed and Saved"), 12);
}

QString AskFirstPassword(Shell& shell) {
  for (;;) {
    QString answer = shell.services.dialogs
                         .Input(QStringLiteral("Please enter a PASSWORD for secured sections"), shell.AppTitle,
                                QStringLiteral("morvaine"))
                         .value_or(QString());
    for (int i = 0; i < 2 && (answer.endsWith(u'\r') || answer.endsWith(u'\n')); ++i) answer.chop(1);
    const QString unstorable = UnencodableCharacters(answer);
    if (unstorable.isEmpty()) return answer;
    shell.services.dialogs.Message(
        QStringLiteral("The password cannot hold %1.\nPlease use the letters, digits and signs of Western European "
                       "languages.")
            .arg(unstorable),
        shell.AppTitle, MessageIcon::Information);
  }
}

}  // namespace orvax
