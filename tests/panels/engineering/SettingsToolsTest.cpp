// The settings words per desktop: which tool each opens, with which arguments, and where none does.

#include <gtest/gtest.h>

#include "panels/engineering/SettingsTools.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

// Passed to SettingsTool and opened with xdg-open where a desktop has no fonts tool.
const QString kFonts = "/home/kirk/.local/share/fonts";

// The program and its arguments joined by spaces, or "(none)" when no tool exists.
QString Tool(Applet applet, Desktop desktop) {
  const std::optional<ToolCommand> tool = SettingsTool(applet, desktop, kFonts);
  return tool ? (QStringList{tool->program} + tool->arguments).join(' ') : QString("(none)");
}

// The desktop list is colon-separated and matched without case. In "LXQt:KDE", the unknown first
// name is passed over for KDE, and an unknown or empty list gives Other.
TEST(SettingsTools, DesktopFromTheCurrentDesktopList) {
  const std::pair<const char*, Desktop> cases[] = {
      {"GNOME", Desktop::Gnome}, {"ubuntu:GNOME", Desktop::Gnome}, {"KDE", Desktop::Kde}, {"kde", Desktop::Kde},
      {"XFCE", Desktop::Xfce},   {"X-Cinnamon", Desktop::Other},   {"", Desktop::Other},  {"LXQt:KDE", Desktop::Kde}};
  for (const auto& [name, desktop] : cases) EXPECT_EQ(DesktopOf(name), desktop) << name;
}

// A desktop without its own printer tool, as Xfce here, falls back to the generic one. Date and
// time has none on Xfce.
TEST(SettingsTools, EachDesktopOpensItsOwnTool) {
  using enum Applet;
  const struct {
    Applet applet;
    Desktop desktop;
    const char* tool;
  } cases[] = {
      {Display, Desktop::Gnome, "gnome-control-center display"},
      {Display, Desktop::Kde, "systemsettings kcm_kscreen"},
      {Display, Desktop::Xfce, "xfce4-display-settings"},
      {Display, Desktop::Other, "(none)"},
      {Keyboard, Desktop::Xfce, "xfce4-keyboard-settings"},
      {Printer, Desktop::Gnome, "gnome-control-center printers"},
      {Printer, Desktop::Xfce, "system-config-printer"},  // a desktop without its own: the generic one
      {Printer, Desktop::Other, "system-config-printer"},
      {Sounds, Desktop::Kde, "systemsettings kcm_notifications"},
      {Sounds, Desktop::Other, "pavucontrol"},
      {DateTime, Desktop::Xfce, "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tool(c.applet, c.desktop), c.tool) << int(c.applet) << " on " << int(c.desktop);
}

TEST(SettingsTools, FontsOpenTheFontsFolderWhereNoToolShowsThem) {
  EXPECT_EQ(Tool(Applet::Fonts, Desktop::Gnome), "xdg-open " + kFonts);
  EXPECT_EQ(Tool(Applet::Fonts, Desktop::Other), "xdg-open " + kFonts);
  EXPECT_EQ(Tool(Applet::Fonts, Desktop::Kde), "systemsettings kcm_fonts");
}

// Values outside the enumeration, -1 and 20, give no tool on any desktop.
TEST(SettingsTools, AppletsWithoutAToolOpenNothing) {
  for (Desktop desktop : {Desktop::Gnome, Desktop::Kde, Desktop::Xfce, Desktop::Other}) {
    EXPECT_EQ(Tool(Applet::DataSources, desktop), "(none)");
    EXPECT_EQ(Tool(Applet(-1), desktop), "(none)");
    EXPECT_EQ(Tool(Applet(20), desktop), "(none)");
  }
}

}  // namespace
}  // namespace orvax
