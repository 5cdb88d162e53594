// The security panel of the Default theme, designed once for the 1024 screen in pixels from the
// program area's top-left corner and scaled by the screen width like the desktop. The overview
// fills the upper part; below it the chosen entry's text, its five values with their keys, and
// the panel's own buttons and movies along the foot.

#include <vector>

#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "SecurityPictures.h"
#include "panels/security/SecurityKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

const QColor kAccent = kTeal;
constexpr int kChamfer = 24;
constexpr int kListPoints = 9;
constexpr int kValuePoints = 10;
constexpr int kWellRim = 4;

const QRect kOverview(28, 60, 748, 292);
const QRect kEntryText(28, 372, 420, 150);
constexpr int kValueLeft = 468;
constexpr int kValueTop = 372;
constexpr int kValuePitch = 30;
const QSize kValueSize(180, 24);
const QSize kValueKey(56, 24);
constexpr int kKeyColumns[] = {656, 720};
const QSize kEditButton(120, 30);
constexpr int kEditRow = 536;
const QSize kPanelButton(150, 30);
constexpr int kFootRow = 586;
const QRect kLockBay(200, 578, 48, 48);
const QRect kSweepBay(264, 590, 340, 24);
// On a wide screen the overview and the entry's text grow, and the values with their keys keep to
// the right edge; along the foot the sweep grows and the close key keeps to the right edge.
const Stretch kStretch{{0, {300}}, {kLockBay.top() - 8, {400}}};

QRect ValueBox(int row) { return {QPoint(kValueLeft, kValueTop + row * kValuePitch), kValueSize}; }
QPoint KeyAt(int row, int column) { return {kKeyColumns[column], kValueTop + row * kValuePitch}; }

// The keys beside the values. Each kind of entry shows its own specials, so the button entry's
// sound keys (specials 1, 2, 5, 6) and the general entry's (3, 4, 7, 8, with 9 for its fifth
// value) share their places. The first two values' switches, saving and cancelling serve both
// kinds and are panel buttons, always shown.
std::vector<PlacedButton> ValueKeys() {
  return {{"special1", {"LOAD", "SECURITYLOADA", kSky}, KeyAt(0, 0)},
          {"special3", {"LOAD", "SECURITYLOADA", kSky}, KeyAt(0, 0)},
          {"special5", {"CLEAR", "SECURITYCLEARA", kCoral}, KeyAt(0, 1)},
          {"special7", {"CLEAR", "SECURITYCLEARA", kCoral}, KeyAt(0, 1)},
          {"special2", {"LOAD", "SECURITYLOADB", kSky}, KeyAt(1, 0)},
          {"special4", {"LOAD", "SECURITYLOADB", kSky}, KeyAt(1, 0)},
          {"special6", {"CLEAR", "SECURITYCLEARB", kCoral}, KeyAt(1, 1)},
          {"special8", {"CLEAR", "SECURITYCLEARB", kCoral}, KeyAt(1, 1)},
          {"button3", {"SWAP", "SECURITYCHANGEA", kAccent}, KeyAt(2, 0)},
          {"button4", {"SWAP", "SECURITYCHANGEB", kAccent}, KeyAt(3, 0)},
          {"special9", {"SWAP", "SECURITYCHANGEC", kAccent}, KeyAt(4, 0)}};
}

std::vector<PlacedButton> EditButtons() {
  return {{"button5", {"SAVE", "SECURITYSAVE", kAmber}, {kValueLeft, kEditRow}},
          {"button6", {"CANCEL", "SECURITYCANCEL", kLilac}, {kValueLeft + 132, kEditRow}}};
}

// No word hides this panel alone; the generic hide of the explorer's close key serves every
// panel that shows in the area, as the organizer's close key does.
std::vector<PlacedButton> PanelButtons() {
  return {{"button1", {"PASSWORD", "SECURITYPASSWORD", kAmber}, {28, kFootRow}},
          {"button2", {"CLOSE", "EXPLORERHIDE", kCoral}, {626, kFootRow}}};
}

QRect Widened(const QRect& rect) { return rect.adjusted(-kWellRim, -kWellRim, kWellRim, kWellRim); }

DialogLook PanelLook(const Layout& layout) {
  DialogLook look{layout.ProgramArea().size(), layout.Scaled(kChamfer), kAccent, QStringLiteral("SECURITY"), {}, {}};
  look.wells.push_back(layout.Scaled(Widened(kOverview)));
  look.wells.push_back(layout.Scaled(Widened(kEntryText)));
  for (int row = 0; row < 5; ++row) look.wells.push_back(layout.Scaled(Widened(ValueBox(row))));
  look.bays = {Placed(layout, kLockBay), layout.Scaled(kSweepBay)};
  return look;
}

// Text in the readout colour on the well, the selected entry dark on the accent, and each
// entry's first line in the accent.
QString OverviewLine(const Layout& layout) {
  return ElementLine(layout.Scaled(kOverview),
                     {QStringLiteral("DejaVu Sans"), QString::number(layout.Scaled(kListPoints)), ColourText(kReadout),
                      ColourText(kAccent), ColourText(WellColour()), ColourText(kConsoleBlack), ColourText(kAccent)});
}

void WriteMovies(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout) {
  const QRect lock = Placed(layout, kLockBay);
  const QRect sweep = layout.Scaled(kSweepBay);
  ini.AddKey(QLatin1String(security_keys::kMovie) + QStringLiteral("1"),
             ElementLine(lock, {folder.SaveMovie(PerScreenName(QStringLiteral("securitylock"), layout),
                                                 LockMovie(lock.width(), kAccent))}));
  ini.AddKey(QLatin1String(security_keys::kMovie) + QStringLiteral("2"),
             ElementLine(sweep, {folder.SaveMovie(PerScreenName(QStringLiteral("securitysweep"), layout),
                                                  AccessSweepMovie(sweep.size(), kAccent))}));
}

void WriteTexts(ThemeWriter& ini, const Layout& layout) {
  ini.AddKey(QLatin1String(security_keys::kOverview), OverviewLine(layout));
  ini.AddKey(QLatin1String(security_keys::kLabel) + QStringLiteral("1"),
             TextLine(layout, kEntryText, kListPoints, WellColour()));
  for (int row = 0; row < 5; ++row)
    ini.AddKey(QLatin1String(security_keys::kLabel) + QString::number(row + 2),
               TextLine(layout, ValueBox(row), kValuePoints, WellColour()));
}

}  // namespace

void WriteSecuritySection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                          const ThemeSounds& sounds) {
  const Layout layout = screen.Stretched(kStretch);
  const QString name = PerScreenName(QStringLiteral("security"), layout);
  ini.AddSection(QLatin1String(security_keys::kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAccent)));  // the keys' outline
  ini.AddKey(QLatin1String(general_keys::kBackground), folder.SavePicture(name, DialogBackground(PanelLook(layout))));
  WriteMovies(ini, folder, layout);
  WriteButtonSet(ini, folder, layout, sounds, kPanelButton, PanelButtons(), name);
  WriteTexts(ini, layout);
  WriteButtonSet(ini, folder, layout, sounds, kValueKey, ValueKeys(), name + QStringLiteral("_key"));
  WriteButtonSet(ini, folder, layout, sounds, kEditButton, EditButtons(), name + QStringLiteral("_edit"));
  ini.AddKey(QLatin1String(dialog_keys::kGateStart), sounds.gateStart);
  ini.AddKey(QLatin1String(dialog_keys::kGateRight), sounds.gateOk);
  ini.AddKey(QLatin1String(dialog_keys::kGateWrong), sounds.gateFail);
}

}  // namespace orvax::theme
