#pragma once
// What a button is called and the letter that presses it with Alt. A theme's caption marks its
// letter with "&" ("&Organizer", "Sa&ve"; "&&" is a plain "&"); a button without a caption, or whose
// caption marks none, takes the first letter of its name that no other button of its family has.

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace orvax {

struct Caption {
  QString name;                 // what a screen reader says: the caption without its marks
  std::optional<QChar> marked;  // the letter after a single "&", in upper case
};

// "Sa&ve" is "Save" with V marked. A mark before anything but a letter marks nothing.
Caption ParseCaption(const QString& text);

// One letter (upper case) or none per caption, in order: first every marked letter, the first
// button that marks a letter keeping it; then each other button, in order, takes the first letter
// of its name not yet taken. Letters only: digits belong to the desktop's Alt+1 .. Alt+9. Letters
// are told apart without regard to case.
std::vector<std::optional<QChar>> AssignAccelerators(const std::vector<Caption>& captions);

}  // namespace orvax
