#pragma once
// The settings words (CPLDISPLAY, CPLMOUSE, ...) as the desktop's own settings tools: one table of
// which tool each desktop opens for each applet.

#include <QString>
#include <QStringList>
#include <optional>

namespace orvax {

enum class Desktop { Gnome, Kde, Xfce, Other };

// The desktop named by $XDG_CURRENT_DESKTOP, a list separated by ":" ("ubuntu:GNOME"); the first
// name we know wins, without regard to case.
Desktop DesktopOf(const QString& currentDesktop);

// What a settings word asks for.
enum class Applet {
  DataSources,
  NewHardware,
  AddRemove,
  DateTime,
  Display,
  Fonts,
  Internet,
  Joystick,
  Keyboard,
  Modem,
  Mouse,
  Multimedia,
  Network,
  Password,
  Power,
  Printer,
  Regional,
  Sounds,
  System,
  Telephone,
};

struct ToolCommand {
  QString program;
  QStringList arguments;
};

// The tool that `applet` opens on `desktop`: GNOME's control center with a panel,
// KDE's system settings with a module, XFCE's own settings program; where the desktop has none, a
// tool that works on any desktop when there is one. Fonts on a desktop without a fonts tool open
// `fontsFolder` with the desktop's file opener. Nothing for an applet or desktop with no tool.
std::optional<ToolCommand> SettingsTool(Applet applet, Desktop desktop, const QString& fontsFolder);

}  // namespace orvax
