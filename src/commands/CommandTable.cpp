/*
 * Flattens the owners' declarations into one list in their given order and finds words by a linear
 * scan. A word declared twice always resolves to its first entry.
 */
#include "commands/CommandTable.h"

namespace orvax {

void CommandOwner::Run(const Command& command) { command.run(*this); }

CommandTable::CommandTable(std::vector<std::vector<Command>> declarations) {
  for (std::vector<Command>& words : declarations) {
    for (Command& command : words) commands_.push_back(std::move(command));
  }
}

const Command* CommandTable::Find(const QString& word) const {
  // Latin-1 matches the byte-array words, and an empty word is refused before the scan.
  const QByteArray upper = word.toUpper().toLatin1();
  if (upper.isEmpty()) return nullptr;
  for (const Command& command : commands_) {
    if (upper == command.word) return &command;
  }
  return nullptr;
}

bool CommandTable::StepsAValue(const QString& word) const {
  const Command* command = Find(word);
  return command != nullptr && (command->word.endsWith("UP") || command->word.endsWith("DOWN"));
}

}  // namespace orvax
