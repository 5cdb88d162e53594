/*
 * Turns a key press into the entry a list should select, from the arrow, page, Home and End keys
 * or a typed letter or digit, and tells the Enter keys apart.
 */
#include "widgets/ListKeys.h"

#include <algorithm>

namespace orvax {
namespace {

// The first entry after `current` whose text starts with `letter`, going round past the end.
std::optional<int> NextStartingWith(const QString& letter, int current, int count,
                                    const std::function<QString(int)>& text) {
  for (int step = 1; step <= count; ++step) {
    // std::max makes no selection (-1) start before entry 0; with count 5 and current 3 the checks
    // go 4, 0, 1, 2, 3, so the current entry is tried last and repeated presses cycle.
    const int entry = (std::max(current, -1) + step) % count;
    if (text(entry).trimmed().startsWith(letter, Qt::CaseInsensitive)) return entry;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> KeySelection(const QKeyEvent& key, int current, int count, int page,
                                const std::function<QString(int)>& text) {
  if (count <= 0) return std::nullopt;
  const int last = count - 1;
  page = std::max(page, 1);
  switch (key.key()) {
    case Qt::Key_Up:
      return current < 0 ? last : std::max(current - 1, 0);
    case Qt::Key_Down:
      return std::min(current + 1, last);
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return last;
    case Qt::Key_PageUp:
      return std::max(current - page, 0);
    case Qt::Key_PageDown:
      return std::min(std::max(current, 0) + page, last);
    default:
      break;
  }
  const QString typed = key.text();
  // Shift and keypad are allowed so capitals and keypad digits count; with Control or Alt held, no
  // entry is chosen.
  const bool plain = (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
  if (!plain || typed.size() != 1 || !typed[0].isLetterOrNumber()) return std::nullopt;
  return NextStartingWith(typed, current, count, text);
}

bool UsesEntry(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace orvax
