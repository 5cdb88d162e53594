#pragma once
// Every sound of the Default theme. Sounds are the same on every screen, so they are written once
// and the layout files name them.

#include <QString>

#include "ThemeFolder.h"

namespace orvax::theme {

// A button's sound mode: play and go on.
inline const QString kPlayAsynchronously = QStringLiteral("1");

struct ThemeSounds {
  QString hover;
  QString click;
  QString startup;
  QString background;
  // The requester's alarms, one per kind of message, from mild to serious.
  QString alarmGreen;
  QString alarmYellow;
  QString alarmRed;
  // The password gate: asking, accepted, refused.
  QString gateStart;
  QString gateOk;
  QString gateFail;
};

// Synthesizes the sounds into the folder. Throws std::runtime_error when one cannot be written.
ThemeSounds WriteSounds(const ThemeFolder& folder);

}  // namespace orvax::theme
