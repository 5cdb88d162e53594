// The explorer panel's section, from its design (design/explorer.ini): the drive letters in one
// row across the top with the path below them, the file list, the cargo bay and the foot keys.

#include "ExplorerSections.h"

#include <vector>

#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "Tones.h"
#include "panels/explorer/ExplorerKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

using namespace explorer_keys;

// One key per letter, each beside the one before, as the panel chains them.
void WriteDriveKeys(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const DesignGroup& panel, const QString& name) {
  const QPoint first = panel.Point(QStringLiteral("drive at"));
  const QSize size = panel.Size(QStringLiteral("drive key"));
  const QColor accent = AccentOf(panel);
  for (int n = 1; n <= kDriveCount; ++n) {
    const QChar letter(u'A' + n - 1);
    const QString number = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    const QRect rect = Placed(layout, QRect(first + QPoint((n - 1) * size.width(), 0), size));
    const ButtonPictures pictures = SaveButtonPictures(folder, name + QStringLiteral("_drive_") + letter.toLower(),
                                                       LetterButton(letter, accent, false, rect.size()),
                                                       LetterButton(letter, accent, true, rect.size()));
    ini.AddKey(QLatin1String(kDrive) + number,
               ButtonLine(rect, pictures, panel.Text(QStringLiteral("drive command")) + number, sounds));
  }
}

// A list: its place, then its background and text colours.
QString ListLine(const Layout& layout, const QRect& design) {
  return ElementLine(layout.Scaled(design), {ColourText(WellColour()), ColourText(kReadout)});
}

// A short rising chirp before a file is handed on.
QString WriteRunSound(const ThemeFolder& folder) {
  return folder.SaveSound(QStringLiteral("runprog"),
                          RenderNotes({{659.25, 0, 0.07, 0.35}, {987.77, 0.05, 0.12, 0.35}}, 0.2));
}

}  // namespace

void WriteExplorerSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                          const ThemeSounds& sounds) {
  const DesignFile design = DesignFile::Load(QStringLiteral("explorer"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  const QString name = PerScreenName(QStringLiteral("explorer"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));  // the keys' outline
  ini.AddKey(
      QLatin1String(kBackground),
      folder.SavePicture(
          name, DialogBackground(PanelLook(
                    layout, panel, {QStringLiteral("path"), QStringLiteral("files"), QStringLiteral("cargo")}))));
  const QRect firstDrive =
      Placed(layout, QRect(panel.Point(QStringLiteral("drive at")), panel.Size(QStringLiteral("drive key"))));
  ini.AddKey(QLatin1String(kDriveX), QString::number(firstDrive.left()));
  ini.AddKey(QLatin1String(kDriveY), QString::number(firstDrive.top()));
  ini.AddKey(QLatin1String(kDriveDirection), panel.Text(QStringLiteral("drive direction")));
  ini.AddKey(QLatin1String(kRunSound), WriteRunSound(folder));
  for (const char* keys : {"foot keys", "cargo keys"})
    WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QLatin1String(keys)), accent), name);
  WriteDriveKeys(ini, folder, layout, sounds, panel, name);
  const int points = panel.Number(QStringLiteral("points"));
  ini.AddKey(QLatin1String(kPathLabel), TextLine(layout, panel.Rect(QStringLiteral("path")), points, WellColour()));
  ini.AddKey(QLatin1String(kFileList), ListLine(layout, panel.Rect(QStringLiteral("files"))));
  ini.AddKey(QLatin1String(kCargoList), ListLine(layout, panel.Rect(QStringLiteral("cargo"))));
}

}  // namespace orvax::theme
