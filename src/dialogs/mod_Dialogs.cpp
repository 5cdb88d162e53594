#include "dialogs/mod_Dialogs.h"

#include "shell/Shell.h"
#include "dialogs/frmShutDown.h"
#include "dialogs/frmWaveBox.h"
#include "skin/mod_Theme.h"

namespace orvax {

namespace {

bool IsOneOf(const Command& command, std::initializer_list<const char*> words) {
  return std::ranges::any_of(words, [&](const char* word) { return QLatin1String(word) == QLatin1String(command.word); });
}

}  // namespace

bool DialogCommands::Takes(const Command& command) const {
  return IsOneOf(command, {"ABOUTSHOW", "SHUTDOWNSHOW", "WAVEBOXOK"});
}

void DialogCommands::Run(const Command& command) {
  const QLatin1String word(command.word);
  if (word == QLatin1String("ABOUTSHOW")) {
    frmAbout(shell_, commands_).ShowModal();
  } else if (word == QLatin1String("SHUTDOWNSHOW")) {
    frmShutDown(shell_, commands_).ShowModal();
  } else if (word == QLatin1String("WAVEBOXOK") && openWaveBox_ != nullptr) {
    shell_.WaveResult = openWaveBox_->Label1->text();
  }
}

QString DialogCommands::ShowWaveBox() {
  shell_.WaveHeader = ThemeValue(shell_, QStringLiteral("WAVEBOX"), QStringLiteral("headerreg")).value_or(QString());
  shell_.WaveResult.clear();
  frmWaveBox box(shell_, commands_);
  openWaveBox_ = &box;
  box.ShowModal();
  openWaveBox_ = nullptr;
  return shell_.WaveResult;
}

}  // namespace orvax
