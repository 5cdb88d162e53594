#include "DefaultTheme.h"

#include "Layout.h"
#include "Palette.h"
#include "Pictures.h"
#include "Scanner.h"
#include "ThemeFolder.h"
#include "ThemeWriter.h"
#include "Tones.h"

namespace orvax::theme {

namespace {

const QString kThemeName = QStringLiteral("Default");
const QString kPlayAsynchronously = QStringLiteral("1");
constexpr int kSlidePauseMilliseconds = 15;

struct ThemeSounds {
  QString hover;
  QString click;
  QString startup;
  QString background;
};

struct DesktopButtonLook {
  const char* label;
  const char* command;
  QColor colour;
};

const DesktopButtonLook kDesktopButtons[kDesktopButtonCount] = {
    {"ORGANIZER", "PADDSHOW", kAmber},          {"EXPLORER", "EXPLORERSHOW", kLilac},
    {"BROWSER", "BROWSERSHOW", kSky},           {"DATABASE", "DATABASESHOW", kSand},
    {"ENGINEERING", "ENGINEERINGSHOW", kAmber}, {"SECURITY", "SECURITYSHOW", kTeal},
    {"SHUT DOWN", "SHUTDOWNSHOW", kLilac},      {"ABOUT", "ABOUTSHOW", kSky},
    {"EXIT", "ACTIONEXIT", kCoral},
};

// A rising major arpeggio that rings out in about a second.
std::vector<Note> StartupChime() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  std::vector<Note> chime;
  for (int i = 0; i < 4; ++i) chime.push_back({notes[i], 0.12 * i, 1.0 - 0.12 * i, 0.28});
  return chime;
}

// A low hum with a faint high shimmer, quiet enough to live under everything else.
std::vector<Drone> BackgroundHum() { return {{55, 0.10, 0.25}, {110, 0.06, 0.5}, {165, 0.035, 0.25}, {880, 0.008, 0.75}}; }

ThemeSounds WriteSounds(const ThemeFolder& folder) {
  return {folder.SaveSound(QStringLiteral("hover"), RenderNotes({{1318.5, 0, 0.060, 0.40}}, 0.060)),
          folder.SaveSound(QStringLiteral("click"),
                           RenderNotes({{880, 0, 0.070, 0.50}, {1318.5, 0.045, 0.075, 0.45}}, 0.120)),
          folder.SaveSound(QStringLiteral("startup"), RenderNotes(StartupChime(), 1.0)),
          folder.SaveSound(QStringLiteral("ambient"), RenderLoop(BackgroundHum(), 4.0))};
}

// Pictures differ per screen size, so their names carry the width.
QString DesktopPictureName(const Layout& layout, const QString& part = {}) {
  const QString name = QStringLiteral("desktop") + QString::number(layout.screen().width);
  return part.isEmpty() ? name : name + QLatin1Char('_') + part;
}

void WriteGeneral(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  ini.AddSection(QStringLiteral("GENERAL"));
  ini.AddKey(QStringLiteral("title"), QStringLiteral("ORVAX Terminal"));
  ini.AddKey(QStringLiteral("background"), folder.SavePicture(DesktopPictureName(layout), DesktopBackground(layout)));
  ini.AddKey(QStringLiteral("playSounds"), QStringLiteral("true"));
  ini.AddKey(QStringLiteral("playbacksound"), QStringLiteral("TRUE"));
  ini.AddKey(QStringLiteral("backsound"), sounds.background);
  ini.AddKey(QStringLiteral("startup"), sounds.startup);
  ini.AddKey(QStringLiteral("playAnimations"), QStringLiteral("true"));
  ini.AddKey(QStringLiteral("timeAnimations"), QString::number(kSlidePauseMilliseconds));
  ini.AddKey(QStringLiteral("program"), ElementLine(layout.ProgramArea()));
}

ButtonStyle DesktopButtonStyle(const Layout& layout) {
  QStringList labels;
  for (const DesktopButtonLook& look : kDesktopButtons) labels << QString::fromLatin1(look.label);
  return ButtonStyleFor(layout.DesktopButton(0).size(), labels);
}

QString DesktopButtonLine(const ThemeFolder& folder, const Layout& layout, const ButtonStyle& style, int index,
                          const ThemeSounds& sounds) {
  const DesktopButtonLook& look = kDesktopButtons[index];
  const QString label = QString::fromLatin1(look.label);
  const QString name = DesktopPictureName(layout, label.toLower().remove(QLatin1Char(' ')));
  const QString normal = folder.SavePicture(name, RoundedButton(label, look.colour, false, style));
  const QString lit = folder.SavePicture(name + QStringLiteral("_lit"), RoundedButton(label, look.colour, true, style));
  return ElementLine(layout.DesktopButton(index),
                     {normal, lit, sounds.hover, sounds.click, kPlayAsynchronously, QString::fromLatin1(look.command)});
}

void WriteDesktop(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  ini.AddSection(QStringLiteral("DESKTOP"));
  const QRect movie = layout.DesktopMovie();
  const QString scanner = QStringLiteral("scanner") + QString::number(layout.screen().width);
  ini.AddKey(QStringLiteral("desktopmovie1"), ElementLine(movie, {folder.SaveMovie(scanner, ScannerMovie(movie.size()))}));
  const ButtonStyle style = DesktopButtonStyle(layout);
  for (int i = 0; i < kDesktopButtonCount; ++i)
    ini.AddKey(QStringLiteral("button%1").arg(i + 1), DesktopButtonLine(folder, layout, style, i, sounds));
}

void WriteLayoutFile(const QString& themesDir, const ThemeFolder& folder, Screen screen, const ThemeSounds& sounds) {
  const Layout layout(screen);
  ThemeWriter ini;
  ini.AddComment(QStringLiteral("ORVAX Terminal, Default theme for %1x%2 screens.").arg(screen.width).arg(screen.height));
  ini.AddComment(QStringLiteral("Drawn by orvax-theme at build time: change tools/theme, not this file."));
  WriteGeneral(ini, folder, layout, sounds);
  WriteDesktop(ini, folder, layout, sounds);
  ini.Save(themesDir + QLatin1Char('/') + kThemeName + QString::number(screen.width) + QStringLiteral(".ini"));
}

void WriteIndexFile(const QString& themesDir) {
  ThemeWriter index;
  index.AddSection(QStringLiteral("GENERAL"));
  index.AddKey(QStringLiteral("dir"), kThemeName);
  index.Save(themesDir + QLatin1Char('/') + kThemeName + QStringLiteral(".ini"));
}

}  // namespace

void WriteDefaultTheme(const QString& programDir) {
  const QString themesDir = programDir + QStringLiteral("/Themes");
  const ThemeFolder folder(themesDir + QLatin1Char('/') + kThemeName);
  const ThemeSounds sounds = WriteSounds(folder);
  for (Screen screen : kScreens) WriteLayoutFile(themesDir, folder, screen, sounds);
  WriteIndexFile(themesDir);
}

}  // namespace orvax::theme
