#pragma once
// How settings stored as text are read.

#include <QString>
#include <optional>

namespace orvax {

// Flags such as "taskbarvisible" and "playbacksound": set only by the word TRUE in any case.
bool IsTrueText(const QString& text);

// Booleans such as "playSounds": true or false in any case, or a number (0 is false). Anything else
// is a configuration error, which the caller answers with the key's default.
std::optional<bool> TextToBoolean(const QString& text);

// Decimal numbers such as "timeAnimations" and "taskbarheight".
std::optional<int> TextToNumber(const QString& text);

}  // namespace orvax
