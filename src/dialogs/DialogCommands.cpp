#include "dialogs/DialogCommands.h"

#include "dialogs/AboutDialog.h"
#include "dialogs/RequesterDialog.h"
#include "dialogs/ShutDownDialog.h"
#include "dialogs/SoundChooserDialog.h"
#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"

namespace orvax {

const DialogCommands::Word* DialogCommands::FindWord(const Command& command) {
  static const Word kWords[] = {
      {"ABOUTSHOW", &DialogCommands::ShowAbout},         {"SHUTDOWNSHOW", &DialogCommands::ShowShutDown},
      {"WAVEBOXOK", &DialogCommands::TakeWaveBoxChoice}, {"ACTIONSHUTDOWN", &DialogCommands::PowerOff},
      {"ACTIONREBOOT", &DialogCommands::Reboot},         {"ACTIONRELOGON", &DialogCommands::LogOff}};
  for (const Word& word : kWords) {
    if (QLatin1String(word.word) == QLatin1String(command.word)) return &word;
  }
  return nullptr;
}

bool DialogCommands::Takes(const Command& command) const { return FindWord(command) != nullptr; }

void DialogCommands::Run(const Command& command) {
  if (const Word* word = FindWord(command)) (this->*(word->run))();
}

void DialogCommands::ShowAbout() { AboutDialog(shell_, commands_).ShowModal(); }

void DialogCommands::ShowShutDown() { ShutDownDialog(shell_, commands_).ShowModal(); }

void DialogCommands::TakeWaveBoxChoice() {
  if (openWaveBox_ != nullptr) openWaveBox_->TakeChoice();
}

void DialogCommands::PowerOff() { AskSession(&SessionService::PowerOff); }

void DialogCommands::Reboot() { AskSession(&SessionService::Reboot); }

void DialogCommands::LogOff() { AskSession(&SessionService::LogOff); }

void DialogCommands::AskSession(bool (SessionService::*request)()) {
  if (MediaDevice* media = shell_.services.media) media->Close();
  SessionService* session = shell_.services.session;
  if (session != nullptr && (session->*request)()) return;
  Ask(shell_, commands_, Notice{.text = QStringLiteral("The session did not answer"), .severity = Severity::Warning});
  ResumeBackgroundSound(shell_);
}

std::optional<QString> DialogCommands::ShowWaveBox() {
  SoundChooserDialog box(
      shell_, commands_,
      ThemeValue(shell_, QStringLiteral("WAVEBOX"), QStringLiteral("headerreg")).value_or(QString()));
  openWaveBox_ = &box;
  box.ShowModal();
  openWaveBox_ = nullptr;
  return box.Chosen();
}

}  // namespace orvax
