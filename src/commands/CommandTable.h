#pragma once
// The command words that theme buttons, inputs and lists carry, and who carries each out. Every
// owner declares its own words once, each with the handler that carries it out; the app assembles
// the table from those declarations.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace orvax {

// The part of the shell that owns a word's action.
enum class Owner { Shell, Dialogs, Browser, Database, Engineering, Explorer, Organizer, Security };

// What the dispatcher does around a word's handler.
enum class WordRole {
  Plain,       // the handler alone
  ShowsPanel,  // hides the panel on show first; does nothing while its own panel is on show
  HidesPanel,  // without its owner the generic hide
};

struct Command;

// A panel, the dialogs or the shell itself: registered with the dispatcher as the owner of its words.
class CommandOwner {
 public:
  virtual ~CommandOwner() = default;
  // Carries out one of its words: the word's handler.
  virtual void Run(const Command& command);
};

struct Command {
  QByteArray word;  // upper case
  Owner owner;
  WordRole role;
  // Does nothing for an owner of another kind than the one that declared the word.
  std::function<void(CommandOwner&)> run;
};

// One word of an owner's declaration: its handler takes the owner, as a member function or a function
// that carries what the word needs (a drive letter, a month).
template <class T>
struct WordOf {
  QByteArray word;
  std::function<void(T&)> run;
  WordRole role = WordRole::Plain;
};

// An owner's words as the table holds them; `T::kOwner` names the owner.
template <class T>
std::vector<Command> Declare(std::vector<WordOf<T>> words) {
  std::vector<Command> commands;
  commands.reserve(words.size());
  for (WordOf<T>& word : words) {
    commands.push_back({std::move(word.word), T::kOwner, word.role, [run = std::move(word.run)](CommandOwner& owner) {
                          if (T* own = dynamic_cast<T*>(&owner)) run(*own);
                        }});
  }
  return commands;
}

// Every word of every owner, in the order in which they are compared.
class CommandTable {
 public:
  // The owners' declarations, one after the other.
  explicit CommandTable(std::vector<std::vector<Command>> declarations);

  const std::vector<Command>& Commands() const { return commands_; }
  // The first entry whose word equals `word` after upper-casing; null for unknown and empty words.
  const Command* Find(const QString& word) const;
  // Words that step a time or a date up or down: their buttons repeat while held.
  bool StepsAValue(const QString& word) const;

 private:
  std::vector<Command> commands_;
};

}  // namespace orvax
