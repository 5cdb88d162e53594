/*
 * Maps six command words to DialogCommands members through Declare. The about and shutdown boxes
 * are shown modally as temporaries. The three session words share AskSession. The sound chooser is
 * reachable through openWaveBox_ only while its modal loop runs, so a WAVEBOXOK arriving during
 * that loop can hand it the current choice.
 */
#include "dialogs/DialogCommands.h"

#include "dialogs/AboutDialog.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/RequesterDialog.h"
#include "dialogs/ShutDownDialog.h"
#include "dialogs/SoundChooserDialog.h"
#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"

namespace orvax {

// The dialogs own the session requests: a request nobody takes is told in the requester.
std::vector<Command> DialogCommands::Words() {
  return Declare<DialogCommands>({{"ABOUTSHOW", &DialogCommands::ShowAbout},
                                  {"ACTIONREBOOT", &DialogCommands::Reboot},
                                  {"ACTIONRELOGON", &DialogCommands::LogOff},
                                  {"ACTIONSHUTDOWN", &DialogCommands::PowerOff},
                                  {"SHUTDOWNSHOW", &DialogCommands::ShowShutDown},
                                  {"WAVEBOXOK", &DialogCommands::TakeWaveBoxChoice}});
}

// Each word builds a fresh dialog, which is destroyed as soon as ShowModal returns.
void DialogCommands::ShowAbout() { AboutDialog(shell_, commands_).ShowModal(); }

void DialogCommands::ShowShutDown() { ShutDownDialog(shell_, commands_).ShowModal(); }

// WAVEBOXOK with no chooser open does nothing.
void DialogCommands::TakeWaveBoxChoice() {
  if (openWaveBox_ != nullptr) openWaveBox_->TakeChoice();
}

void DialogCommands::PowerOff() { AskSession(&SessionService::PowerOff); }

void DialogCommands::Reboot() { AskSession(&SessionService::Reboot); }

void DialogCommands::LogOff() { AskSession(&SessionService::LogOff); }

// On success it returns with the background sound still closed. A missing session service counts
// the same as a refused request.
void DialogCommands::AskSession(bool (SessionService::*request)()) {
  if (MediaDevice* media = shell_.services.media) media->Close();
  SessionService* session = shell_.services.session;
  if (session != nullptr && (session->*request)()) return;
  Ask(shell_, commands_, Notice{.text = QStringLiteral("The session did not answer"), .severity = Severity::Warning});
  ResumeBackgroundSound(shell_);
}

std::optional<QString> DialogCommands::ShowWaveBox() {
  // The header comes from the theme, and is empty when the theme has none.
  SoundChooserDialog box(
      shell_, commands_,
      ThemeValue(shell_, QLatin1String(dialog_keys::kWaveBoxSection), QLatin1String(dialog_keys::kWaveBoxHeader))
          .value_or(QString()));
  // This points to a stack object, so it is cleared as soon as ShowModal returns, before box goes
  // out of scope.
  openWaveBox_ = &box;
  box.ShowModal();
  openWaveBox_ = nullptr;
  return box.Chosen();
}

}  // namespace orvax
