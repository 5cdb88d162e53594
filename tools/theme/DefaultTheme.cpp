/*
 * Writes the Default theme. The sounds are rendered once into a single ThemeFolder. Then, for each
 * screen in kScreens, one layout INI holds the general section, the desktop section and every
 * panel's sections. Last come an index INI that names the theme's folder and a sample database.
 * The folder and the sound set are shared by every screen, and the folder's save calls return the
 * text that goes into each key. Once a screen's aspect ratio differs from the design screen's, the
 * folder is told to reuse identical files before that screen's layout is written.
 */
#include "DefaultTheme.h"

#include "BrowserSections.h"
#include "DatabaseSections.h"
#include "EngineeringSections.h"
#include "ExplorerSections.h"
#include "Layout.h"
#include "Palette.h"
#include "Pictures.h"
#include "Scanner.h"
#include "Sections.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

// Serves as the folder name, as the prefix of each layout file and as the index's dir value; for
// example, a 1024-wide screen gives Themes/Default1024.ini.
const QString kThemeName = QStringLiteral("Default");
// Written as the animation time key.
constexpr int kSlidePauseMilliseconds = 15;

// The order sets the key names: entry i becomes button(i+1), so EXIT is button9. Each entry gives
// the label, the command word and the colour.
const ButtonLook kDesktopButtons[kDesktopButtonCount] = {
    {"ORGANIZER", "PADDSHOW", kSky},          {"EXPLORER", "EXPLORERSHOW", kSky},
    {"BROWSER", "BROWSERSHOW", kSky},         {"DATABASE", "DATABASESHOW", kSky},
    {"ENGINEERING", "ENGINEERINGSHOW", kSky}, {"SECURITY", "SECURITYSHOW", kSky},
    {"SHUT DOWN", "SHUTDOWNSHOW", kSky},      {"ABOUT", "ABOUTSHOW", kSky},
    {"EXIT", "ACTIONEXIT", kCoral},
};

// Base name for the desktop background and button pictures; PerScreenName makes it differ per
// layout.
const QString kDesktop = QStringLiteral("desktop");

void WriteGeneral(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  ini.AddSection(QLatin1String(general_keys::kSection));
  ini.AddKey(QLatin1String(general_keys::kTitle), QStringLiteral("ORVAX Terminal"));
  ini.AddKey(QLatin1String(general_keys::kBackground),
             folder.SavePicture(PerScreenName(kDesktop, layout), DesktopBackground(layout)));
  ini.AddKey(QLatin1String(general_keys::kPlaySounds), QStringLiteral("true"));
  ini.AddKey(QLatin1String(general_keys::kPlayBackSound), QStringLiteral("TRUE"));
  ini.AddKey(QLatin1String(general_keys::kBackSound), sounds.background);
  ini.AddKey(QLatin1String(general_keys::kStartupSound), sounds.startup);
  ini.AddKey(QLatin1String(general_keys::kPlayAnimations), QStringLiteral("true"));
  ini.AddKey(QLatin1String(general_keys::kTimeAnimations), QString::number(kSlidePauseMilliseconds));
  ini.AddKey(QLatin1String(general_keys::kProgram), ElementLine(layout.ProgramArea()));
  // The keyboard's focus outline glows in the desktop's accent.
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kSky)));
}

// One style fitted to all nine labels, so every desktop button shares one label size. It is sized
// from the first button's box, which is used for all of them.
ButtonStyle DesktopButtonStyle(const Layout& layout) {
  QStringList labels;
  for (const ButtonLook& look : kDesktopButtons) labels << QString::fromLatin1(look.label);
  return ButtonStyleFor(layout.DesktopButton(0).size(), labels);
}

// index must lie in 0 to kDesktopButtonCount - 1, since it picks both the look and the button's
// box.
QString DesktopButtonLine(const ThemeFolder& folder, const Layout& layout, const ButtonStyle& style, int index,
                          const ThemeSounds& sounds) {
  const ButtonLook& look = kDesktopButtons[index];
  return ButtonLine(folder, PerScreenName(kDesktop, layout, LabelPart(look.label)), layout.DesktopButton(index), look,
                    style, sounds);
}

// Writes the scanner movie, the screen-size readout (11-point, console black, at
// kScreenReadoutDesign) and button1 to button9.
void WriteDesktop(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  ini.AddSection(QLatin1String(general_keys::kDesktopSection));
  const QRect movie = layout.DesktopMovie();
  const QString scanner = PerScreenName(QStringLiteral("scanner"), layout);
  ini.AddKey(QLatin1String(general_keys::kDesktopMovie),
             ElementLine(movie, {folder.SaveMovie(scanner, ScannerMovie(movie.size()))}));
  ini.AddKey(QLatin1String(general_keys::kScreenSize),
             TextLine(layout.Desktop(), kScreenReadoutDesign, 11, kConsoleBlack));
  const ButtonStyle style = DesktopButtonStyle(layout);
  for (int i = 0; i < kDesktopButtonCount; ++i)
    ini.AddKey(QStringLiteral("button%1").arg(i + 1), DesktopButtonLine(folder, layout, style, i, sounds));
}

// The sections are appended in call order, so this order is the order in the saved file.
void WriteLayoutFile(const QString& themesDir, const ThemeFolder& folder, Screen screen, const ThemeSounds& sounds) {
  const Layout layout(screen);
  ThemeWriter ini;
  ini.AddComment(
      QStringLiteral("ORVAX Terminal, Default theme for %1x%2 screens.").arg(screen.width).arg(screen.height));
  ini.AddComment(QStringLiteral("Drawn by orvax-theme at build time: change tools/theme, not this file."));
  WriteGeneral(ini, folder, layout, sounds);
  WriteDesktop(ini, folder, layout, sounds);
  WriteOrganizerSections(ini, folder, layout, sounds);
  WriteDatabaseSection(ini, folder, layout, sounds);
  WriteExplorerSection(ini, folder, layout, sounds);
  WriteEngineeringSection(ini, folder, layout, sounds);
  WriteBrowserSection(ini, folder, layout, sounds);
  WriteDialogSections(ini, folder, layout, sounds);
  WriteSecuritySection(ini, folder, layout, sounds);
  ini.Save(themesDir + QLatin1Char('/') + kThemeName + QString::number(screen.width) + QStringLiteral(".ini"));
}

// The index file sits beside the theme folders and points at the Default folder by name.
void WriteIndexFile(const QString& themesDir) {
  ThemeWriter index;
  index.AddSection(QStringLiteral("GENERAL"));
  index.AddKey(QStringLiteral("dir"), kThemeName);
  index.Save(themesDir + QLatin1Char('/') + kThemeName + QStringLiteral(".ini"));
}

}  // namespace

void WriteDefaultTheme(const QString& programDir) {
  const QString themesDir = programDir + QStringLiteral("/Themes");
  ThemeFolder folder(themesDir + QLatin1Char('/') + kThemeName);
  const ThemeSounds sounds = WriteSounds(folder);
  for (Screen screen : kScreens) {
    // The 4:3 layouts keep a picture of their own for each element, as themes copied from them
    // expect; a wide layout shares what it draws alike: at the same scale, its keys, dialogs and
    // movies.
    if (screen.width * kDesignScreen.height != screen.height * kDesignScreen.width) folder.ReuseIdenticalFiles();
    WriteLayoutFile(themesDir, folder, screen, sounds);
  }
  WriteIndexFile(themesDir);
  // Runs once, after every layout and the index are saved.
  WriteSampleDatabase(programDir);
}

}  // namespace orvax::theme
