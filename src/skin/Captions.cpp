/*
 * Turns a theme caption into a spoken name and a marked letter, then gives out Alt letters across
 * a family in two passes, so that marked letters win over letters taken from names.
 */
#include "skin/Captions.h"

#include <QSet>

namespace orvax {

Caption ParseCaption(const QString& text) {
  Caption caption;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A trailing "&" has nothing after it and stays as text; only the first marked letter counts,
    // and later marks just lose their "&".
    if (text[i] != u'&' || i + 1 >= text.size()) {
      caption.name += text[i];
      continue;
    }
    const QChar next = text[++i];
    if (next != u'&' && next.isLetter() && !caption.marked) caption.marked = next.toUpper();
    caption.name += next;
  }
  return caption;
}

std::vector<std::optional<QChar>> AssignAccelerators(const std::vector<Caption>& captions) {
  std::vector<std::optional<QChar>> letters(captions.size());
  QSet<QChar> taken;
  for (size_t i = 0; i < captions.size(); ++i) {
    const std::optional<QChar>& marked = captions[i].marked;
    if (marked && !taken.contains(*marked)) {
      letters[i] = marked;
      taken.insert(*marked);
    }
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    if (letters[i]) continue;
    for (const QChar c : captions[i].name) {
      const QChar letter = c.toUpper();
      if (!c.isLetter() || taken.contains(letter)) continue;
      letters[i] = letter;
      taken.insert(letter);
      break;
    }
  }
  return letters;
}

}  // namespace orvax
