#pragma once
// What the requester tells or asks, and how: each part named, so a call says what it means.

#include <QString>

#include "dialogs/DialogText.h"

namespace orvax {

// The coloured movie beside the text: how serious the notice is.
enum class Severity {
  Warning,  // red
  Caution,  // yellow
  Note,     // green
};

// One acknowledging button, or a yes/no pair for a question.
enum class Buttons { Acknowledge, YesNo };

// Whether the movie's alarm sound repeats while the notice is open.
enum class Alarm { Sounds, Silent };

struct Notice {
  QString text;  // lines broken by CR LF; the requester shows it below a blank first line
  TextAlignment alignment = TextAlignment::Centre;
  Severity severity = Severity::Warning;
  Buttons buttons = Buttons::Acknowledge;
  Alarm alarm = Alarm::Sounds;

  bool operator==(const Notice&) const = default;
};

// How the requester was left: by its confirming button, or any other way (the close button,
// Escape, the window manager, or a theme that cannot dress it).
enum class Answer { Confirmed, Dismissed };

}  // namespace orvax
