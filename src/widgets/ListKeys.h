#pragma once
// The keys every list of the shell answers alike: Up, Down, Home, End, Page Up and Page Down move
// the selection, a letter jumps to the next entry that starts with it, and Enter does what a click
// (or, in a file list, a double click) on the selected entry does.

#include <QKeyEvent>
#include <functional>
#include <optional>

namespace orvax {

// The entry `key` selects in a list of `count` entries of which `current` is selected (-1: none)
// and `page` fit on screen; none when the key does not move the selection. `text` gives an entry's
// text for the letter keys.
std::optional<int> KeySelection(const QKeyEvent& key, int current, int count, int page,
                                const std::function<QString(int)>& text);

// Enter or Return, the key that uses the selected entry.
bool UsesEntry(const QKeyEvent& key);

}  // namespace orvax
