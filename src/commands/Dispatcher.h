#pragma once
// Clicks, Enter keys and list clicks become command words; RunCommand carries them out through
// the owners registered with the dispatcher.

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "commands/CommandTable.h"
#include "commands/ShellWords.h"

namespace orvax {

class Shell;
class ButtonTable;
class ButtonFamily;
class ControlFamily;
class Panel;
class PasswordGate;
class SoundChooser;
class ProgramArea;

// Who carries out which words: the shell's own words, the panels in their visiting order, the
// dialogs' owner and the password gate. The main window fills it once; panels and dialogs run words
// through it.
class Dispatcher {
 public:
  // `table` outlives the dispatcher. The area's keys and its highlight list act for the panel on show.
  Dispatcher(Shell& shell, ProgramArea& area, const CommandTable& table);

  Shell& GetShell() const { return shell_; }
  ProgramArea& Area() const { return area_; }
  const CommandTable& Table() const { return table_; }

  void SetOwner(Owner owner, CommandOwner* handler) { owners_[owner] = handler; }
  // The owner registered for `owner`; a word for an owner not yet registered first runs the panel
  // maker, once, as the panels are made after the first frame.
  CommandOwner* OwnerOf(Owner owner);
  void SetPanelMaker(std::function<void()> make) { makePanels_ = std::move(make); }
  // Registers a panel as the owner of its words, after the panels added before it.
  void AddPanel(Panel& panel);
  const std::vector<Panel*>& Panels() const { return panels_; }
  // The panel the area shows; null when none is shown. A panel's show and hide set it.
  Panel* ShownPanel() const { return shown_; }
  void SetShownPanel(Panel* panel) { shown_ = panel; }
  // Hides the panel shown, if any.
  void SwitchPanel();

  // No gate: every secured click is refused.
  void SetPasswordGate(PasswordGate* gate) { gate_ = gate; }
  // The lock LOCK TERMINAL falls back on where no screen saver answers.
  void SetScreenLock(ScreenLock* lock) { shellWords_.SetScreenLock(lock); }
  // The sound chooser panels open; null when there is none (nothing can be chosen).
  void SetSoundChooser(SoundChooser* chooser) { chooser_ = chooser; }
  SoundChooser* Chooser() const { return chooser_; }
  bool PasswordAccepted() const;

  // Clicks on the family's buttons run ClickButton with the family's table.
  void Connect(ButtonFamily& family);
  // A use of an input or list runs `handler` (EnterInInput, ClickList) with the family's table.
  void Connect(ControlFamily& family, void (*handler)(Dispatcher&, const ButtonTable&, int));

 private:
  Shell& shell_;
  ProgramArea& area_;
  const CommandTable& table_;
  ShellWords shellWords_;
  std::map<Owner, CommandOwner*> owners_;
  std::function<void()> makePanels_;
  std::vector<Panel*> panels_;
  Panel* shown_ = nullptr;
  PasswordGate* gate_ = nullptr;
  SoundChooser* chooser_ = nullptr;
};

// Carries out at most one action for the word (any case); unknown and empty words do nothing, and
// so does a word whose owner is not registered.
void RunCommand(Dispatcher& commands, const QString& word);

// A click on button i of a family: the password gate for a secured button, the click sound
// (in its sound mode), then its command word.
void ClickButton(Dispatcher& commands, const ButtonTable& table, int i);

// Enter in text input i: its sound (in its sound mode), then its command word.
void EnterInInput(Dispatcher& commands, const ButtonTable& inputs, int i);

// A click in list i: silences the sound that is playing, then its command word.
void ClickList(Dispatcher& commands, const ButtonTable& lists, int i);

}  // namespace orvax
