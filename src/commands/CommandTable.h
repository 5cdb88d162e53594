#pragma once
// The command words that theme buttons, inputs and lists carry, and who carries each out.

#include <QString>
#include <vector>

namespace orvax {

// The part of the shell that owns a word's action.
enum class Owner { Shell, Dialogs, Browser, Database, Engineering, Explorer, Organizer, Security };

enum class Op {
  Exit,               // close the background sound and end the program
  LockTerminal,       // start the screen saver
  ShowPanel,          // `target` is the panel's name
  HidePanel,          // the hide of the panel shown
  ShowOrganizerMode,  // `target` is the organizer mode
  Forward,            // the owner's own operation, chosen by the word and `code`
};

struct Command {
  const char* word;
  Owner owner;
  Op op;
  int code = 0;
  const char* target = "";
};

// Every word, in the order in which they are compared.
const std::vector<Command>& CommandTable();

// The first entry whose word equals `word` after upper-casing; null for unknown and empty words.
const Command* FindCommand(const QString& word);

// Words that step a time or a date up or down: their buttons repeat while held.
bool StepsAValue(const QString& word);

}  // namespace orvax

namespace orvax {

// A panel or dialog that carries out its own words; it registers itself with the main window.
class CommandOwner {
 public:
  virtual ~CommandOwner() = default;
  // Whether it carries out this word of its own; a word it does not take changes nothing.
  virtual bool Takes(const Command&) const { return true; }
  // Show words of its panel and its forwarded words.
  virtual void Run(const Command& command) = 0;
};

}  // namespace orvax
