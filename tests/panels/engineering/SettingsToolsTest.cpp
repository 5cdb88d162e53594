// The settings words per desktop: which tool each opens, with which arguments, and where none does.

#include <gtest/gtest.h>

#include "panels/engineering/SettingsTools.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

const QString kFonts = "/home/kirk/.local/share/fonts";

QString Tool(int code, Desktop desktop) {
  const std::optional<ToolCommand> tool = SettingsTool(code, desktop, kFonts);
  return tool ? (QStringList{tool->program} + tool->arguments).join(' ') : QString("(none)");
}

TEST(SettingsTools, DesktopFromTheCurrentDesktopList) {
  const std::pair<const char*, Desktop> cases[] = {
      {"GNOME", Desktop::Gnome}, {"ubuntu:GNOME", Desktop::Gnome}, {"KDE", Desktop::Kde}, {"kde", Desktop::Kde},
      {"XFCE", Desktop::Xfce},   {"X-Cinnamon", Desktop::Other},   {"", Desktop::Other},  {"LXQt:KDE", Desktop::Kde}};
  for (const auto& [name, desktop] : cases) EXPECT_EQ(DesktopOf(name), desktop) << name;
}

TEST(SettingsTools, EachDesktopOpensItsOwnTool) {
  constexpr int kPrinter = 15, kDisplay = 4, kKeyboard = 8, kSounds = 17, kDateTime = 3;
  const struct {
    int code;
    Desktop desktop;
    const char* tool;
  } cases[] = {
      {kDisplay, Desktop::Gnome, "gnome-control-center display"},
      {kDisplay, Desktop::Kde, "systemsettings kcm_kscreen"},
      {kDisplay, Desktop::Xfce, "xfce4-display-settings"},
      {kDisplay, Desktop::Other, "(none)"},
      {kKeyboard, Desktop::Xfce, "xfce4-keyboard-settings"},
      {kPrinter, Desktop::Gnome, "gnome-control-center printers"},
      {kPrinter, Desktop::Xfce, "system-config-printer"},  // a desktop without its own: the generic one
      {kPrinter, Desktop::Other, "system-config-printer"},
      {kSounds, Desktop::Kde, "systemsettings kcm_notifications"},
      {kSounds, Desktop::Other, "pavucontrol"},
      {kDateTime, Desktop::Xfce, "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tool(c.code, c.desktop), c.tool) << c.code << " on " << int(c.desktop);
}

TEST(SettingsTools, FontsOpenTheFontsFolderWhereNoToolShowsThem) {
  constexpr int kFontsCode = 5;
  EXPECT_EQ(Tool(kFontsCode, Desktop::Gnome), "xdg-open " + kFonts);
  EXPECT_EQ(Tool(kFontsCode, Desktop::Other), "xdg-open " + kFonts);
  EXPECT_EQ(Tool(kFontsCode, Desktop::Kde), "systemsettings kcm_fonts");
}

TEST(SettingsTools, CodesWithoutAToolOpenNothing) {
  for (Desktop desktop : {Desktop::Gnome, Desktop::Kde, Desktop::Xfce, Desktop::Other}) {
    EXPECT_EQ(Tool(0, desktop), "(none)") << "data sources";
    EXPECT_EQ(Tool(-1, desktop), "(none)");
    EXPECT_EQ(Tool(20, desktop), "(none)");
  }
}

}  // namespace
}  // namespace orvax
