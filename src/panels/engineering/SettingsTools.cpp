/*
 * Maps each Applet and desktop to a program and its arguments. DesktopOf reduces the desktop list
 * to one Desktop, and SettingsTool looks up the applet's row in kTools. It then falls back from
 * the desktop's own tool to the any-desktop program, and for fonts to opening the fonts folder.
 */
#include "panels/engineering/SettingsTools.h"

#include <array>

namespace orvax {
namespace {

// A tool per desktop for one applet; "" where that desktop has none.
struct ToolRow {
  const char* gnomePanel;  // gnome-control-center PANEL
  const char* kdeModule;   // systemsettings MODULE
  const char* xfceProgram;
  const char* anyDesktop;  // a program of its own, for the desktops without a tool
};

// In the order of Applet: ODBC, new hardware, add/remove, date and time, display, fonts, internet, joystick,
// keyboard, modem, mouse, multimedia, network, password, power, printer, regional, sounds, system,
// telephone.
constexpr std::array<ToolRow, 20> kTools = {{
    {"", "", "", ""},
    {"info-overview", "kcm_about-distro", "", ""},
    {"applications", "", "", ""},
    {"datetime", "kcm_clock", "", ""},
    {"display", "kcm_kscreen", "xfce4-display-settings", ""},
    {"", "kcm_fonts", "xfce4-appearance-settings", ""},
    {"network", "kcm_proxy", "", ""},
    {"", "kcm_joystick", "", ""},
    {"keyboard", "kcm_keyboard", "xfce4-keyboard-settings", ""},
    {"wwan", "kcm_networkmanagement", "", "nm-connection-editor"},
    {"mouse", "kcm_mouse", "xfce4-mouse-settings", ""},
    {"sound", "kcm_pulseaudio", "", "pavucontrol"},
    {"network", "kcm_networkmanagement", "", "nm-connection-editor"},
    {"user-accounts", "kcm_users", "", ""},
    {"power", "kcm_powerdevilprofilesconfig", "xfce4-power-manager-settings", ""},
    {"printers", "kcm_printer_manager", "", "system-config-printer"},
    {"region", "kcm_formats", "", ""},
    {"sound", "kcm_notifications", "", "pavucontrol"},
    {"info-overview", "kcm_about-distro", "xfce4-settings-manager", ""},
    {"wwan", "", "", ""},
}};

// Gives back nothing when the row's entry for this desktop is empty, so SettingsTool can go on to
// its fallbacks.
std::optional<ToolCommand> DesktopTool(const ToolRow& row, Desktop desktop) {
  const auto tool = [](const char* program, const char* argument) -> std::optional<ToolCommand> {
    if (*argument == '\0') return std::nullopt;
    return ToolCommand{QLatin1String(program), {QLatin1String(argument)}};
  };
  switch (desktop) {
    case Desktop::Gnome:
      return tool("gnome-control-center", row.gnomePanel);
    case Desktop::Kde:
      return tool("systemsettings", row.kdeModule);
    case Desktop::Xfce:
      // An XFCE entry is a program of its own and is run without arguments, unlike the GNOME and
      // KDE entries, which are arguments to one shared program.
      if (*row.xfceProgram == '\0') return std::nullopt;
      return ToolCommand{QLatin1String(row.xfceProgram), {}};
    // Other has no desktop tool at all, so only the any-desktop program or the fonts folder can
    // serve it.
    case Desktop::Other:
      break;
  }
  return std::nullopt;
}

}  // namespace

Desktop DesktopOf(const QString& currentDesktop) {
  // Names are tried left to right, trimmed and upper-cased. "ubuntu:GNOME" skips "UBUNTU" and
  // gives Gnome; an empty or unknown list gives Other.
  for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString upper = name.trimmed().toUpper();
    if (upper == QLatin1String("GNOME")) return Desktop::Gnome;
    if (upper == QLatin1String("KDE")) return Desktop::Kde;
    if (upper == QLatin1String("XFCE")) return Desktop::Xfce;
  }
  return Desktop::Other;
}

std::optional<ToolCommand> SettingsTool(Applet applet, Desktop desktop, const QString& fontsFolder) {
  const auto index = size_t(applet);
  // kTools is indexed by the enum's value, so its rows must keep the enum's order.
  if (index >= kTools.size()) return std::nullopt;
  const ToolRow& row = kTools[index];
  if (auto tool = DesktopTool(row, desktop)) return tool;
  // For example, Multimedia on XFCE has no XFCE entry, so it falls to pavucontrol.
  if (*row.anyDesktop != '\0') return ToolCommand{QLatin1String(row.anyDesktop), {}};
  // Fonts on GNOME has neither a GNOME entry nor an any-desktop program, so the folder is opened
  // with xdg-open.
  if (applet == Applet::Fonts) return ToolCommand{QStringLiteral("xdg-open"), {fontsFolder}};
  return std::nullopt;
}

}  // namespace orvax
