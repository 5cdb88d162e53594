#pragma once
// What a screen reader says for a key: the readable name of the command word it carries.

#include <QString>

namespace orvax {

// "Organizer" for PADDSHOW, "Shut down" for ACTIONSHUTDOWN (any case). A word without a name of its
// own is said as it is written, in lower case with a capital first letter.
QString ReadableName(const QString& word);

}  // namespace orvax
