/*
 * Handles the dialogs' command words: opening the about and shutdown boxes, taking the open sound
 * chooser's choice, and asking the session service to power off, reboot or log off. ShowWaveBox
 * sets openWaveBox_ only for the length of its modal run.
 */
#include "dialogs/mod_Dialogs.h"

#include "core/Shell.h"
#include "dialogs/frmRequester.h"
#include "dialogs/frmShutDown.h"
#include "dialogs/frmWaveBox.h"
#include "panels/security/mod_Password.h"
#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {

void DialogCommands::Run(const Command& command) {
  const QLatin1String word(command.word);
  if (word == QLatin1String("ABOUTSHOW")) {
    frmAbout(shell_, main_).ShowModal();
  } else if (word == QLatin1String("SHUTDOWNSHOW")) {
    frmShutDown(shell_, main_).ShowModal();
  } else if (word == QLatin1String("WAVEBOXOK") && openWaveBox_ != nullptr) {
    shell_.WaveResult = openWaveBox_->Label1->text();
  } else if (word == QLatin1String("ACTIONSHUTDOWN")) {
    AskSession(&SessionService::PowerOff);
  } else if (word == QLatin1String("ACTIONREBOOT")) {
    AskSession(&SessionService::Reboot);
  } else if (word == QLatin1String("ACTIONRELOGON")) {
    AskSession(&SessionService::LogOff);
  }
}

void DialogCommands::AskSession(bool (SessionService::*request)()) {
  if (MediaDevice* media = shell_.services.media) media->Close();
  SessionService* session = shell_.services.session;
  // A granted request returns at once. A missing session or a refused request gets a level-10
  // notice, and the background sound resumes.
  if (session != nullptr && (session->*request)()) return;
  ShowRequester(shell_, main_, QStringLiteral("1\r\nThe session did not answer"), 10);
  ResumeBackgroundSound(shell_);
}

QString DialogCommands::ShowWaveBox() {
  shell_.WaveHeader = ThemeValue(shell_, QStringLiteral("WAVEBOX"), QStringLiteral("headerreg")).value_or(QString());
  shell_.WaveResult.clear();
  frmWaveBox box(shell_, main_);
  openWaveBox_ = &box;
  box.ShowModal();
  // Resetting after the modal run keeps the pointer from outliving the box on the stack.
  openWaveBox_ = nullptr;
  return shell_.WaveResult;
}

void SecurityCommands::Run(const Command& command) {
  if (QLatin1String(command.word) == QLatin1String("SECURITYPASSWORD")) ChangePassword(shell_, main_);
}

}  // namespace orvax
