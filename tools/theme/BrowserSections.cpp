// The browser panel, designed once for the 1024 screen in pixels from the program area's top-left
// corner and scaled like the other panels: the page keys in a row across the top with the busy
// movie at its end, the address field and GO below them, the page in the middle with the status
// line under it, and the box, favorite and close keys along the foot. A side box takes the right
// part of the page's place.

#include "BrowserSections.h"

#include <vector>

#include "BrowserPictures.h"
#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "panels/browser/BrowserKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

using namespace browser_keys;

constexpr int kChamfer = 18;
constexpr int kTextPoints = 10;
constexpr int kWellRim = 4;
const QColor& kAccent = kGold;

const QSize kKey(84, 30);
constexpr int kKeyRow = 54;
constexpr int kKeyPitch = 92;
const QSize kFootKey(96, 30);
constexpr int kFootRow = 590;
constexpr int kFootPitch = 108;
const QRect kBusyBay(724, 48, 52, 42);
const QRect kAddressBox(28, 104, 640, 24);
const QPoint kGoAt(680, 101);
const QRect kPageBox(28, 142, 748, 398);
const QRect kNarrowPageBox(28, 142, 500, 398);
const QRect kSideBox(540, 138, 240, 406);
// The side box's list, in the box's own pixels: below its title band, inside its rim.
const QRect kSideList(12, 44, 216, 350);
const QRect kStatusBox(28, 552, 748, 20);
// On a wide screen the page keys stay and the busy movie keeps to the right edge; the address,
// the page (the narrow one too) and the status line grow, GO and the side box keep to the right
// edge, and so does the close key along the foot.
const Stretch kStretch{{0, {600}}, {100, {400}}, {kFootRow - 10, {660}}};

QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

QRect Rimmed(const QRect& rect) { return rect.adjusted(-kWellRim, -kWellRim, kWellRim, kWellRim); }

std::vector<PlacedButton> TopKeys() {
  const ButtonLook looks[] = {{"BACK", "BROWSERPREV", kAccent},     {"FORWARD", "BROWSERNEXT", kAccent},
                              {"RELOAD", "BROWSERRELOAD", kAccent}, {"STOP", "BROWSERSTOP", kAccent},
                              {"HOME", "BROWSERHOME", kAccent},     {"SEARCH", "BROWSERSEARCH", kAccent},
                              {"GO", "BROWSERNAVIGATE", kAccent}};
  std::vector<PlacedButton> keys;
  for (int i = 0; i < 6; ++i) keys.push_back({Key(kButton, i + 1), looks[i], {28 + i * kKeyPitch, kKeyRow}});
  keys.push_back({Key(kButton, 7), looks[6], kGoAt});
  return keys;
}

std::vector<PlacedButton> FootKeys() {
  const ButtonLook looks[] = {{"PRINT", "BROWSERPRINT", kAccent},     {"LINKS", "BROWSERLINKS", kAccent},
                              {"ADD", "BROWSERADD", kAccent},         {"HISTORY", "BROWSERHISTORY", kAccent},
                              {"SUPPORT", "BROWSERSUPPORT", kAccent}, {"SCREEN", "BROWSERSCREEN", kAccent},
                              {"CLOSE", "BROWSEREXIT", kCoral}};
  std::vector<PlacedButton> keys;
  for (int i = 0; i < 7; ++i) keys.push_back({Key(kButton, i + 8), looks[i], {28 + i * kFootPitch, kFootRow}});
  return keys;
}

DialogLook PanelLook(const Layout& layout) {
  DialogLook look{layout.ProgramArea().size(), layout.Scaled(kChamfer), kAccent, QStringLiteral("BROWSER"), {}, {}};
  for (const QRect& well : {kAddressBox, kPageBox, kStatusBox}) look.wells.push_back(layout.Scaled(Rimmed(well)));
  look.bays.push_back(Placed(layout, kBusyBay));
  return look;
}

// The side box's back, titled, with the well its list sits in, and the list's line: font, size,
// the selected line's accent behind dark text, lines in the readout colour on the well.
void WriteSideBox(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const QString& name,
                  const char* backKey, const char* boxKey, const QString& title) {
  const QRect box = layout.Scaled(kSideBox);
  const QRect list = layout.Scaled(kSideList.translated(kSideBox.topLeft()));
  DialogLook look{box.size(), layout.Scaled(kChamfer), kAccent, title, {Rimmed(list).translated(-box.topLeft())}, {}};
  const QString picture = folder.SavePicture(name + QLatin1Char('_') + QLatin1String(boxKey), DialogBackground(look));
  ini.AddKey(QLatin1String(backKey), ElementLine(box, {picture}));
  ini.AddKey(QLatin1String(boxKey),
             ElementLine(
                 list, {QStringLiteral("DejaVu Sans"), QString::number(layout.Scaled(kTextPoints)), ColourText(kAccent),
                        ColourText(kConsoleBlack), ColourText(kReadout), ColourText(WellColour())}));
}

// Two soft rising notes when a page has loaded: quieter than a key, since it comes often.
QString WriteNavigateSound(const ThemeFolder& folder) {
  return folder.SaveSound(QStringLiteral("navigate"),
                          RenderNotes({{783.99, 0, 0.06, 0.22}, {1174.66, 0.05, 0.10, 0.22}}, 0.18));
}

}  // namespace

void WriteBrowserSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const ThemeSounds& sounds) {
  const Layout layout = screen.Stretched(kStretch);
  const QString name = PerScreenName(QStringLiteral("browser"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAccent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, DialogBackground(PanelLook(layout))));
  ini.AddKey(QLatin1String(kNavigateSound), WriteNavigateSound(folder));
  const QRect busy = Placed(layout, kBusyBay);
  ini.AddKey(QLatin1String(kBusyMovie),
             ElementLine(busy, {folder.SaveMovie(name + QStringLiteral("_busy"), BusyMovie(busy.size(), kAccent))}));
  WriteButtonSet(ini, folder, layout, sounds, kKey, TopKeys(), name);
  WriteButtonSet(ini, folder, layout, sounds, kFootKey, FootKeys(), name);
  ini.AddKey(QLatin1String(kView), ElementLine(layout.Scaled(kPageBox)));
  ini.AddKey(QLatin1String(kSmallView), ElementLine(layout.Scaled(kNarrowPageBox)));
  ini.AddKey(QLatin1String(kAddress),
             TextLine(layout, kAddressBox, kTextPoints, WellColour()) +
                 QStringLiteral(",%1,%2,BROWSERNAVIGATE").arg(sounds.click, kPlayAsynchronously));
  ini.AddKey(QLatin1String(kStatus), TextLine(layout, kStatusBox, kTextPoints, WellColour()));
  WriteSideBox(ini, folder, layout, name, kHistoryBack, kHistoryBox, QStringLiteral("HISTORY"));
  WriteSideBox(ini, folder, layout, name, kLinksBack, kLinksBox, QStringLiteral("LINKS"));
}

}  // namespace orvax::theme
