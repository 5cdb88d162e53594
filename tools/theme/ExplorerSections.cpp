// The explorer panel, designed once for the 1024 screen in pixels from the program area's
// top-left corner and scaled like the other panels: the drive letters in one row across the top
// with the path below them, the file list on the left, the cargo bay with its two keys on the
// right, the quick folders and the close key along the foot.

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

constexpr int kChamfer = 18;
constexpr int kTextPoints = 10;
constexpr int kWellRim = 4;
const QColor& kAccent = kLime;

// All 26 letters fit in one row, whatever drives a machine has.
const QPoint kDriveAt(28, 58);
const QSize kDriveKey(28, 28);
const QRect kPathBox(28, 98, 748, 22);
const QRect kFileBox(28, 132, 500, 432);
const QRect kCargoBox(552, 132, 224, 306);
const QSize kCargoKey(108, 30);
constexpr int kCargoKeyRow = 456;
const QSize kFootKey(112, 30);
constexpr int kFootRow = 588;
// On a wide screen the drive letters stay in their row, the path grows, the file list and the
// cargo bay share the extra width, and the close key keeps to the right edge.
const Stretch kStretch{{0, {}}, {90, {400, 660}}, {kFootRow, {660}}};

QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

// One key per letter, each beside the one before, as the panel chains them.
void WriteDriveKeys(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const QString& name) {
  for (int n = 1; n <= kDriveCount; ++n) {
    const QChar letter(u'A' + n - 1);
    const QString number = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    const QRect rect = Placed(layout, QRect(kDriveAt + QPoint((n - 1) * kDriveKey.width(), 0), kDriveKey));
    const ButtonPictures pictures = SaveButtonPictures(folder, name + QStringLiteral("_drive_") + letter.toLower(),
                                                       LetterButton(letter, kAccent, false, rect.size()),
                                                       LetterButton(letter, kAccent, true, rect.size()));
    ini.AddKey(QLatin1String(kDrive) + number,
               ButtonLine(rect, pictures, QStringLiteral("EXPLORERDRIVE") + number, sounds));
  }
}

std::vector<PlacedButton> FootKeys() {
  const ButtonLook looks[] = {{"QUICK", "EXPLORERQUICK", kAccent},     {"PROGRAMS", "EXPLORERPROGRAMS", kAccent},
                              {"DESKTOP", "EXPLORERDESKTOP", kAccent}, {"FAVORITES", "EXPLORERFAVORITES", kAccent},
                              {"RECENT", "EXPLORERHISTORY", kAccent},  {"CLOSE", "EXPLORERHIDE", kCoral}};
  std::vector<PlacedButton> keys;
  for (int i = 0; i < 6; ++i) keys.push_back({Key(kButton, i + 1), looks[i], {28 + i * 128, kFootRow}});
  return keys;
}

std::vector<PlacedButton> CargoKeys() {
  return {
      {Key(kButton, 7), {"CLEAR", "EXPLORERCLEAR", kAccent}, {kCargoBox.left(), kCargoKeyRow}},
      {Key(kButton, 8), {"EMPTY", "EXPLOREREMPTY", kCoral}, {kCargoBox.right() + 1 - kCargoKey.width(), kCargoKeyRow}}};
}

QRect Rimmed(const QRect& rect) { return rect.adjusted(-kWellRim, -kWellRim, kWellRim, kWellRim); }

DialogLook PanelLook(const Layout& layout) {
  DialogLook look{layout.ProgramArea().size(), layout.Scaled(kChamfer), kAccent, QStringLiteral("EXPLORER"), {}, {}};
  for (const QRect& well : {kPathBox, kFileBox, kCargoBox}) look.wells.push_back(layout.Scaled(Rimmed(well)));
  return look;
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
  const Layout layout = screen.Stretched(kStretch);
  const QString name = PerScreenName(QStringLiteral("explorer"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAccent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, DialogBackground(PanelLook(layout))));
  const QRect firstDrive = Placed(layout, QRect(kDriveAt, kDriveKey));
  ini.AddKey(QLatin1String(kDriveX), QString::number(firstDrive.left()));
  ini.AddKey(QLatin1String(kDriveY), QString::number(firstDrive.top()));
  ini.AddKey(QLatin1String(kDriveDirection), QStringLiteral("RIGHT"));
  ini.AddKey(QLatin1String(kRunSound), WriteRunSound(folder));
  WriteButtonSet(ini, folder, layout, sounds, kFootKey, FootKeys(), name);
  WriteButtonSet(ini, folder, layout, sounds, kCargoKey, CargoKeys(), name);
  WriteDriveKeys(ini, folder, layout, sounds, name);
  ini.AddKey(QLatin1String(kPathLabel), TextLine(layout, kPathBox, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(kFileList), ListLine(layout, kFileBox));
  ini.AddKey(QLatin1String(kCargoList), ListLine(layout, kCargoBox));
}

}  // namespace orvax::theme
