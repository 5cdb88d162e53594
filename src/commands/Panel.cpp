#include "commands/Panel.h"

#include <cstring>

namespace orvax {

const Panel::Word* Panel::FindWord(const Command& command) const {
  for (const Word& word : words_) {
    if (std::strcmp(word.word, command.word) == 0) return &word;
  }
  return nullptr;
}

void Panel::Run(const Command& command) {
  if (const Word* word = FindWord(command)) word->run(command);
}

}  // namespace orvax
