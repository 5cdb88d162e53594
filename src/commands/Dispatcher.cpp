/*
 * Routes actions on themed controls to command handlers. A button click, an Enter in an input or a
 * list click reads its entry's record from the family's table, plays its sound and passes its
 * command word to RunCommand. RunCommand finds the word in the table and acts by its role: it
 * hides the shown panel before showing another, hides a panel, or just runs the owner's handler.
 * Owners live in a map filled by SetOwner and AddPanel, and the first lookup that misses runs the
 * panel maker once and then tries again.
 */
#include "commands/Dispatcher.h"

#include <utility>

#include "commands/Panel.h"
#include "commands/PasswordGate.h"
#include "commands/ProgramArea.h"
#include "commands/WordNames.h"
#include "platform/Sound.h"
#include "shell/ButtonTable.h"
#include "shell/Shell.h"
#include "skin/ButtonFamily.h"
#include "skin/ElementRecord.h"
#include "skin/Sounds.h"
#include "skin/TextFamilies.h"

namespace orvax {
namespace {

// A panel that cannot show itself leaves the one on show alone.
void ShowPanel(Dispatcher& commands, const Command& command) {
  // Looking up the owner may build the panels. An owner that is already the shown panel keeps its
  // state instead of sliding out and back in.
  CommandOwner* owner = commands.OwnerOf(command.owner);
  if (owner == nullptr || owner == commands.ShownPanel()) return;
  commands.SwitchPanel();
  owner->Run(command);
}

// A hide word without its panel hides the panel shown.
void HidePanel(Dispatcher& commands, const Command& command) {
  if (CommandOwner* owner = commands.OwnerOf(command.owner)) {
    owner->Run(command);
  } else {
    commands.SwitchPanel();
  }
}

std::optional<ElementRecord> Entry(const ButtonTable& table, int i) {
  // An index outside 0..count-1 gives no record, and the callers then do nothing.
  if (i < 0 || i >= table.count) return std::nullopt;
  return ParseElement(table.Descriptor[static_cast<size_t>(i)]);
}

}  // namespace

Dispatcher::Dispatcher(Shell& shell, ProgramArea& area, const CommandTable& table)
    : shell_(shell), area_(area), table_(table), shellWords_(shell) {
  // The shell's own words are registered from construction, while panels register later through
  // AddPanel.
  SetOwner(Owner::Shell, &shellWords_);
  Connect(*area.panelButtons);
  // Clicks in the shared highlight list go to whichever panel is shown and are dropped when none
  // is.
  QObject::connect(area.highlightList, &MultiLineList::itemClicked, area.highlightList, [this] {
    if (shown_ != nullptr) shown_->ListClick();
  });
}

CommandOwner* Dispatcher::OwnerOf(Owner owner) {
  auto found = owners_.find(owner);
  if (found == owners_.end() && makePanels_) {
    // std::exchange empties the maker before calling it, so it runs at most once, even if it looks
    // owners up itself.
    std::exchange(makePanels_, {})();
    found = owners_.find(owner);
  }
  return found == owners_.end() ? nullptr : found->second;
}

void Dispatcher::AddPanel(Panel& panel) {
  panels_.push_back(&panel);
  SetOwner(panel.Id(), &panel);
}

void Dispatcher::SwitchPanel() {
  if (shown_ != nullptr) shown_->Hide();
}

void Dispatcher::Connect(ControlFamily& family, void (*handler)(Dispatcher&, const ButtonTable&, int)) {
  QObject::connect(&family, &ControlFamily::used, &family,
                   [this, &family, handler](int i) { handler(*this, family.Table(), i); });
}

bool Dispatcher::PasswordAccepted() const { return gate_ != nullptr && gate_->CheckPassword(); }

void Dispatcher::Connect(ButtonFamily& family) {
  family.SetRepeatWhen(
      [this](const ElementRecord& record) { return table_.StepsAValue(record[ButtonField::Command]); });
  family.SetNamer([](const ElementRecord& record) { return ReadableName(record[ButtonField::Command]); });
  QObject::connect(&family, &ButtonFamily::clicked, &family,
                   [this, &family](int i) { ClickButton(*this, family.Table(), i); });
}

void RunCommand(Dispatcher& commands, const QString& word) {
  const Command* command = commands.Table().Find(word);
  if (command == nullptr) return;
  switch (command->role) {
    case WordRole::ShowsPanel:
      ShowPanel(commands, *command);
      break;
    case WordRole::HidesPanel:
      HidePanel(commands, *command);
      break;
    case WordRole::Plain:
      if (CommandOwner* owner = commands.OwnerOf(command->owner)) owner->Run(*command);
      break;
  }
}

void ClickButton(Dispatcher& commands, const ButtonTable& table, int i) {
  const std::optional<ElementRecord> record = Entry(table, i);
  if (!record) return;
  // A secured button (SecFlag "1") stops here without its sound unless the gate accepts the
  // password. With no gate set, it is always refused.
  if (table.SecFlag[static_cast<size_t>(i)] == u"1" && !commands.PasswordAccepted()) return;
  PlayWave(commands.GetShell(), (*record)[ButtonField::ClickSound], SoundMode((*record)[ButtonField::SoundMode]));
  RunCommand(commands, (*record)[ButtonField::Command]);
}

void EnterInInput(Dispatcher& commands, const ButtonTable& inputs, int i) {
  const std::optional<ElementRecord> record = Entry(inputs, i);
  if (!record) return;
  PlayWave(commands.GetShell(), (*record)[InputField::Sound], SoundMode((*record)[InputField::SoundMode]));
  RunCommand(commands, (*record)[InputField::Command]);
}

void ClickList(Dispatcher& commands, const ButtonTable& lists, int i) {
  const std::optional<ElementRecord> record = Entry(lists, i);
  if (!record) return;
  PlayWave(commands.GetShell(), QString(), SoundService::kAsync);
  RunCommand(commands, (*record)[ListField::Command]);
}

}  // namespace orvax
