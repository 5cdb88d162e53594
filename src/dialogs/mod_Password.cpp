/*
 * Checks and changes the security password through input boxes, playing the theme's SECURITY
 * sounds around the check. A change needs the current password, the new text typed twice the same,
 * and a successful write of its digit-encoded form, before the shell's Password changes.
 */
#include "dialogs/mod_Password.h"

#include "ini/DigitCode.h"
#include "shell/Shell.h"
#include "shell/mod_Ini.h"
#include "dialogs/frmInputBox.h"
#include "dialogs/frmRequester.h"
#include "platform/Sound.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

void PlayGateSound(Shell& shell, const QString& key) {
  // A sound the theme does not name plays nothing.
  if (std::optional<QString> sound = ThemeValue(shell, QStringLiteral("SECURITY"), key)) {
    PlayWave(shell, *sound, SoundService::kAsync);
  }
}

}  // namespace

bool CheckPassword(Shell& shell, Dispatcher& commands) {
  PlayGateSound(shell, QStringLiteral("inputstart"));
  // Input is masked. A closed box returns an empty string, which matches only an empty password.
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
  // Entries that differ end the change silently and keep the old password.
  if (first != second) return;
  // The password in use and the stored one change together or not at all.
  if (!WriteIni(shell, QStringLiteral("GENERAL"), QStringLiteral("password"), EncodeDigits(first), shell.UserFile())) {
    ShowRequester(shell, commands, QStringLiteral("1\r\nPassword NOT Saved"), 10);
    return;
  }
  shell.Password = first;
  ShowRequester(shell, commands, QStringLiteral("1\r\nPassword Changed and Saved"), 12);
}

}  // namespace orvax
