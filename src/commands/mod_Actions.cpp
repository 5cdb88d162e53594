/*
 * Turns a command word into at most one action. RunCommand looks the word up in the command table
 * and switches on its op: exit, lock, panel hiding and the single-panel and single-mode switches
 * are done here, and every other command goes to the owner registered on the main window.
 * ClickButton, EnterInInput and ClickList read entry i of a ButtonTable, play its sound and pass
 * the word from a fixed field to RunCommand; only ClickButton has a password gate.
 */
#include "commands/mod_Actions.h"


#include "commands/CommandTable.h"
#include "commands/mod_ProgramArea.h"
#include "core/Shell.h"
#include "core/frmMain.h"
#include "panels/security/mod_Password.h"
#include "platform/SessionService.h"
#include "platform/Sound.h"
#include "skin/ButtonTable.h"
#include "skin/ElementRecord.h"
#include "skin/mod_Sound.h"

namespace orvax {
namespace {

// A command whose owner has no handler registered on the form is dropped without any message.
void Forward(frmMain& form, const Command& command) {
  if (CommandOwner* owner = form.CommandOwnerOf(command.owner)) owner->Run(command);
}

void CloseBackgroundSound(frmMain& form) {
  if (MediaDevice* media = form.MMControl1()) media->Close();
}

// Asking for the panel that is already current does nothing; otherwise the current one is hidden
// first, so the program area never holds two panels.
void ShowPanel(Shell& shell, frmMain& form, const Command& command) {
  if (shell.CurrentPanel == QLatin1String(command.target)) return;
  if (!shell.CurrentPanel.isEmpty()) SwitchPanel(shell, form);
  Forward(form, command);
}

// The same rule for the organizer's modes, using HidePadd instead of SwitchPanel and keyed on
// PaddMode.
void ShowPaddMode(Shell& shell, frmMain& form, const Command& command) {
  if (shell.PaddMode == QLatin1String(command.target)) return;
  if (!shell.PaddMode.isEmpty()) HidePadd(shell, form);
  Forward(form, command);
}

// An index outside 0..count-1 yields no record, so each caller ignores clicks on controls beyond
// the table.
std::optional<ElementRecord> Entry(const ButtonTable& table, int i) {
  if (i < 0 || i >= table.count) return std::nullopt;
  return ParseElement(table.Descriptor[static_cast<size_t>(i)]);
}

}  // namespace

void RunCommand(Shell& shell, frmMain& form, const QString& word) {
  const Command* command = FindCommand(word);
  if (command == nullptr) return;
  switch (command->op) {
    case Op::Exit:
      // The background sound is closed before the program ends with status 0.
      CloseBackgroundSound(form);
      shell.EndProgram(0);
      break;
    case Op::LockTerminal:
      // Without a session service the lock request does nothing.
      if (shell.services.session != nullptr) shell.services.session->StartScreenSaver();
      break;
    case Op::ShowPanel:
      ShowPanel(shell, form, *command);
      break;
    case Op::HidePanel:
      HideGenericPanel(shell, form);
      break;
    case Op::ShowPaddMode:
      ShowPaddMode(shell, form, *command);
      break;
    case Op::Forward:
      Forward(form, *command);
      break;
  }
}

void ClickButton(Shell& shell, frmMain& form, const ButtonTable& table, int i) {
  const std::optional<ElementRecord> record = Entry(table, i);
  if (!record) return;
  // The gate runs only once the entry exists; a failed password stops before the sound and the
  // command.
  if (table.SecFlag[static_cast<size_t>(i)] == u"1" && !CheckPassword(shell, form)) return;
  PlayWave(shell, record->Field(4), SoundMode(record->Field(5)));
  RunCommand(shell, form, record->Field(6));
}

void EnterInInput(Shell& shell, frmMain& form, const ButtonTable& inputs, int i) {
  const std::optional<ElementRecord> record = Entry(inputs, i);
  if (!record) return;
  PlayWave(shell, record->Field(5), SoundMode(record->Field(6)));
  RunCommand(shell, form, record->Field(7));
}

void ClickList(Shell& shell, frmMain& form, const ButtonTable& lists, int i) {
  const std::optional<ElementRecord> record = Entry(lists, i);
  if (!record) return;
  PlayWave(shell, QString(), SoundService::kAsync);
  RunCommand(shell, form, record->Field(5));
}

}  // namespace orvax
