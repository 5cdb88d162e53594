/*
 * Writes the Default theme. One set of sounds is made first and shared by every screen. Then, for
 * each screen in kScreens, a layout file is built section by section from the design files, with
 * the ThemeFolder saving each picture, movie and sound and returning the name the line carries.
 * The index file and the sample database come last. Within each layout file the sections are
 * written in a fixed order: general, desktop, organizer, database, explorer, engineering, browser,
 * dialogs, security.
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

// One name serves as the theme folder, the prefix of each layout file and the index file's dir
// value.
const QString kThemeName = QStringLiteral("Default");
const QString kDesktop = QStringLiteral("desktop");

// The value of `key`, read from the design under the name the shell reads it by.
void CopyKey(ThemeWriter& ini, const DesignGroup& design, const char* key) {
  // The design key has the same name the shell reads, and a key missing from the design throws
  // through Text.
  ini.AddKey(QLatin1String(key), design.Text(QLatin1String(key)));
}

void WriteGeneral(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                  const DesignGroup& design) {
  ini.AddSection(QLatin1String(general_keys::kSection));
  CopyKey(ini, design, general_keys::kTitle);
  ini.AddKey(QLatin1String(general_keys::kBackground),
             folder.SavePicture(PerScreenName(kDesktop, layout), DesktopBackground(layout)));
  CopyKey(ini, design, general_keys::kPlaySounds);
  CopyKey(ini, design, general_keys::kPlayBackSound);
  ini.AddKey(QLatin1String(general_keys::kBackSound), sounds.background);
  ini.AddKey(QLatin1String(general_keys::kStartupSound), sounds.startup);
  CopyKey(ini, design, general_keys::kPlayAnimations);
  CopyKey(ini, design, general_keys::kTimeAnimations);
  // The program area comes from the layout, not from the design.
  ini.AddKey(QLatin1String(general_keys::kProgram), ElementLine(layout.ProgramArea()));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(design.Colour(QStringLiteral("accent")))));
}

// The column of buttons: "LABEL, COMMAND" and a colour when it is not the accent, in the places
// the layout gives them.
std::vector<ButtonLook> DesktopButtons(const DesignGroup& design, const QColor& accent) {
  // Each entry of the buttons group gives one look: a label, a command and, when there is a third
  // field, a colour. Fail throws, so the fields are never indexed when there are fewer than two.
  std::vector<ButtonLook> looks;
  for (const DesignEntry& entry : design.Entries()) {
    const QStringList fields = design.Fields(entry.key);
    if (fields.size() < 2 || fields.size() > 3) design.Fail(entry.key, QStringLiteral("needs label and command"));
    looks.push_back({fields[0], fields[1], fields.size() == 3 ? ColourField(design, entry.key, fields[2]) : accent});
  }
  // The count is checked after the loop, so a bad entry is reported before a wrong count.
  if (looks.size() != kDesktopButtonCount)
    design.Fail(QStringLiteral("*"), QStringLiteral("needs %1 buttons").arg(kDesktopButtonCount));
  return looks;
}

void WriteDesktop(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                  const DesignFile& design) {
  ini.AddSection(QLatin1String(general_keys::kDesktopSection));
  const QRect movie = layout.DesktopMovie();
  const QString scanner = PerScreenName(QStringLiteral("scanner"), layout);
  ini.AddKey(QLatin1String(general_keys::kDesktopMovie),
             ElementLine(movie, {folder.SaveMovie(scanner, ScannerMovie(movie.size()))}));
  const DesignGroup readout = design.Group(QStringLiteral("readout"));
  ini.AddKey(QLatin1String(general_keys::kScreenSize),
             TextLine(layout.Desktop(), kScreenReadoutDesign, readout.Number(QStringLiteral("points")),
                      readout.Colour(QStringLiteral("background"))));
  const std::vector<ButtonLook> looks =
      DesktopButtons(design.Group(QStringLiteral("buttons")),
                     design.Group(QStringLiteral("general")).Colour(QStringLiteral("accent")));
  QStringList labels;
  for (const ButtonLook& look : looks) labels << look.label;
  // All buttons share one size, and so one label font.
  const ButtonStyle style = ButtonStyleFor(layout.DesktopButton(0).size(), labels);
  // Indexing by kDesktopButtonCount is in range because DesktopButtons has already made looks
  // exactly that long. The keys get the button key name followed by 1 for the first button.
  for (int i = 0; i < kDesktopButtonCount; ++i) {
    const ButtonLook& look = looks[size_t(i)];
    ini.AddKey(QLatin1String(general_keys::kButton) + QString::number(i + 1),
               ButtonLine(folder, PerScreenName(kDesktop, layout, LabelPart(look.label)), layout.DesktopButton(i), look,
                          style, sounds));
  }
}

// The file is named by screen width alone: a screen 800 wide is written to Themes/Default800.ini.
void WriteLayoutFile(const QString& themesDir, const ThemeFolder& folder, Screen screen, const ThemeSounds& sounds) {
  const Layout layout(screen);
  ThemeWriter ini;
  ini.AddComment(
      QStringLiteral("ORVAX Terminal, Default theme for %1x%2 screens.").arg(screen.width).arg(screen.height));
  ini.AddComment(
      QStringLiteral("Drawn by orvax-theme-draw at build time: change tools/theme/default/design, not this file."));
  // The desktop design is loaded once; its general group feeds the GENERAL section, and the whole
  // file feeds the desktop section.
  const DesignFile desktop = DesignFile::Load(kDesktop);
  WriteGeneral(ini, folder, layout, sounds, desktop.Group(QStringLiteral("general")));
  WriteDesktop(ini, folder, layout, sounds, desktop);
  WriteOrganizerSections(ini, folder, layout, sounds);
  WriteDatabaseSection(ini, folder, layout, sounds);
  WriteExplorerSection(ini, folder, layout, sounds);
  WriteEngineeringSection(ini, folder, layout, sounds);
  WriteBrowserSection(ini, folder, layout, sounds);
  WriteDialogSections(ini, folder, layout, sounds);
  WriteSecuritySection(ini, folder, layout, sounds);
  // Nothing is saved until every section has been added, so a design failure part way through
  // writes no layout file.
  ini.Save(themesDir + QLatin1Char('/') + kThemeName + QString::number(screen.width) + QStringLiteral(".ini"));
}

void WriteIndexFile(const QString& themesDir) {
  ThemeWriter index;
  index.AddSection(QStringLiteral("GENERAL"));
  // The index file holds only the theme's directory name.
  index.AddKey(QStringLiteral("dir"), kThemeName);
  index.Save(themesDir + QLatin1Char('/') + kThemeName + QStringLiteral(".ini"));
}

}  // namespace

void WriteDefaultTheme(const QString& programDir) {
  const QString themesDir = programDir + QStringLiteral("/Themes");
  ThemeFolder folder(themesDir + QLatin1Char('/') + kThemeName);
  // The sounds are written once, before any layout file, and each layout names the same files.
  const ThemeSounds sounds = WriteSounds(folder);
  for (Screen screen : kScreens) {
    // The 4:3 layouts keep a picture of their own for each element, as themes copied from them
    // expect; a wide layout shares what it draws alike: at the same scale, its keys, dialogs and
    // movies.
    if (screen.width * kDesignScreen.height != screen.height * kDesignScreen.width) folder.ReuseIdenticalFiles();
    WriteLayoutFile(themesDir, folder, screen, sounds);
  }
  // The index file and the sample database are written only after every layout file.
  WriteIndexFile(themesDir);
  WriteSampleDatabase(programDir);
}

}  // namespace orvax::theme
