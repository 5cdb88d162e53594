// The engineering panel, designed once for the 1024 screen in pixels from the program area's
// top-left corner and scaled like the other panels: the report on the left, the meters with their
// mute keys on the right, the settings keys below, two instrument displays along the foot.

#include "EngineeringSections.h"

#include <QPainter>
#include <vector>

#include "DialogPictures.h"
#include "EngineeringPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "panels/engineering/EngineeringKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

using namespace engineering_keys;

const QColor& kAccent = kRose;
constexpr int kChamfer = 20;
constexpr int kReportPoints = 9;
constexpr int kWellRim = 4;

const QRect kReport(24, 56, 452, 336);
constexpr int kMeterLeft = 506;
constexpr int kMeterPitch = 46;
constexpr int kMeterHeight = 220;
const QSize kLevelMeter(24, kMeterHeight);
constexpr int kMeterTop = 64;
// The meters' corner brackets stand a third of the chamfer outside their rims: the captions sit
// clear below them.
constexpr int kCaptionTop = kMeterTop + kMeterHeight + kWellRim + kChamfer / 3 + 4;
const QSize kMuteKey(38, 22);
constexpr int kMuteTop = 318;
const QRect kBass(560, 354, 206, 16);
const QRect kTreble(560, 380, 206, 16);
const QSize kSettingsKey(144, 30);
constexpr int kKeysLeft = 24;
constexpr int kKeysTop = 412;
constexpr int kKeyColumns = 5;
const QSize kKeyPitch(152, 40);
const QRect kScope(24, 584, 372, 44);
const QRect kSpectrum(412, 584, 364, 44);
// On a wide screen the report grows and the meters keep to the right edge; the settings keys
// spread out over the width, and the two displays share it.
const Stretch kStretch{{0, {300}}, {kKeysTop, {172, 324, 476, 628}}, {kScope.top(), {200, 600}}};

const char* const kLevelCaptions[] = {"MAIN", "WAVE", "MIDI", "CD", "LINE", "MIC"};

QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

QRect LevelMeter(int meter) { return {QPoint(kMeterLeft + meter * kMeterPitch, kMeterTop), kLevelMeter}; }
QRect MuteKey(int meter) {
  return {QPoint(kMeterLeft + meter * kMeterPitch - (kMuteKey.width() - kLevelMeter.width()) / 2, kMuteTop), kMuteKey};
}
// The bass and treble meters' captions sit left of them.
QRect ToneCaption(const QRect& meter) { return {kMeterLeft - 4, meter.top() - 2, meter.left() - kMeterLeft - 6, 20}; }

// No settings tool here opens data sources, so that word has no key; the generic hide closes the
// panel, as on the other panels.
std::vector<PlacedButton> SettingsKeys() {
  const std::pair<const char*, const char*> kKeys[] = {
      {"HARDWARE", "CPLNEWHARDWARE"}, {"SOFTWARE", "CPLADDREMOVE"},    {"DATE TIME", "CPLDATETIME"},
      {"DISPLAY", "CPLDISPLAY"},      {"FONTS", "CPLFONTS"},           {"INTERNET", "CPLINTERNET"},
      {"JOYSTICK", "CPLJOYSTICK"},    {"KEYBOARD", "CPLKEYBOARD"},     {"MODEM", "CPLMODEM"},
      {"MOUSE", "CPLMOUSE"},          {"MULTIMEDIA", "CPLMULTIMEDIA"}, {"NETWORK", "CPLNETWERK"},
      {"PASSWORD", "CPLPASSWORD"},    {"POWER", "CPLPOWER"},           {"PRINTER", "CPLPRINTER"},
      {"REGIONAL", "CPLREGIONAL"},    {"SOUNDS", "CPLSOUNDS"},         {"SYSTEM", "CPLSYSTEM"},
      {"TELEPHONE", "CPLTELEPHONE"}};
  std::vector<PlacedButton> keys;
  const auto at = [](int i) {
    return QPoint(kKeysLeft + (i % kKeyColumns) * kKeyPitch.width(), kKeysTop + (i / kKeyColumns) * kKeyPitch.height());
  };
  for (const auto& [label, word] : kKeys) {
    const int i = int(keys.size());
    keys.push_back({Key(kButton, i + 1), {label, word, kAccent}, at(i)});
  }
  const int close = int(keys.size());
  keys.push_back({Key(kButton, close + 1), {"CLOSE", "EXPLORERHIDE", kCoral}, at(close)});
  return keys;
}

QRect Rimmed(const QRect& rect) { return rect.adjusted(-kWellRim, -kWellRim, kWellRim, kWellRim); }

QImage Background(const Layout& layout) {
  DialogLook look{layout.ProgramArea().size(), layout.Scaled(kChamfer), kAccent, QStringLiteral("ENGINEERING"), {}, {}};
  look.wells.push_back(layout.Scaled(Rimmed(kReport)));
  for (int m = 0; m < kMuteCount; ++m) look.bays.push_back(Placed(layout, Rimmed(LevelMeter(m))));
  for (const QRect& tone : {kBass, kTreble}) look.bays.push_back(Placed(layout, Rimmed(tone)));
  for (const QRect& display : {kScope, kSpectrum}) look.bays.push_back(layout.Scaled(display));
  QImage image = DialogBackground(look);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int m = 0; m < kMuteCount; ++m) {
    // Each caption keeps the width of its mute key, so neighbours never touch.
    const QRect caption(MuteKey(m).left(), kCaptionTop, kMuteKey.width(), 14);
    PaintCaption(painter, layout.Scaled(caption), QLatin1String(kLevelCaptions[m]), kReadout, Qt::AlignHCenter,
                 layout.Scaled(11));
  }
  PaintCaption(painter, layout.Scaled(ToneCaption(kBass)), QStringLiteral("BASS"), kReadout, Qt::AlignLeft,
               layout.Scaled(14));
  PaintCaption(painter, layout.Scaled(ToneCaption(kTreble)), QStringLiteral("TREBLE"), kReadout, Qt::AlignLeft,
               layout.Scaled(14));
  return image;
}

// The movie's place and name, on black.
QString MovieLine(const QRect& rect, const QString& movie) { return ElementLine(rect, {movie, ColourText(Qt::black)}); }

void WriteMeters(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const QString& name) {
  const QRect level = Placed(layout, LevelMeter(0));
  const QString levelMovie = folder.SaveAviMovie(name + QStringLiteral("_level"),
                                                 SegmentMeterMovie(level.size(), kLevelFrames, true, kAccent));
  for (int m = 0; m < kMuteCount; ++m)
    ini.AddKey(Key(kMeter, m + 1), MovieLine(Placed(layout, LevelMeter(m)), levelMovie));
  const QRect bass = Placed(layout, kBass);
  const QString toneMovie =
      folder.SaveAviMovie(name + QStringLiteral("_tone"), SegmentMeterMovie(bass.size(), kToneFrames, false, kAccent));
  ini.AddKey(Key(kMeter, kMuteCount + 1), MovieLine(bass, toneMovie));
  ini.AddKey(Key(kMeter, kMuteCount + 2), MovieLine(Placed(layout, kTreble), toneMovie));
  const QRect mute = Placed(layout, MuteKey(0));
  const QString muteMovie =
      folder.SaveAviMovie(name + QStringLiteral("_mute"), MuteMovie(mute.size(), kAccent, kCoral));
  for (int b = 0; b < kMuteCount; ++b) ini.AddKey(Key(kMute, b + 1), MovieLine(Placed(layout, MuteKey(b)), muteMovie));
}

void WriteDisplays(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const QString& name) {
  const QRect scope = layout.Scaled(kScope);
  ini.AddKey(
      QLatin1String(kMovie1),
      ElementLine(scope, {folder.SaveMovie(name + QStringLiteral("_scope"), ScopeMovie(scope.size(), kAccent))}));
  const QRect spectrum = layout.Scaled(kSpectrum);
  ini.AddKey(QLatin1String(kMovie2),
             ElementLine(spectrum, {folder.SaveMovie(name + QStringLiteral("_spectrum"),
                                                     SpectrumMovie(spectrum.size(), kAccent))}));
}

}  // namespace

void WriteEngineeringSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                             const ThemeSounds& sounds) {
  const Layout layout = screen.Stretched(kStretch);
  const QString name = PerScreenName(QStringLiteral("engineering"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAccent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, Background(layout)));
  WriteButtonSet(ini, folder, layout, sounds, kSettingsKey, SettingsKeys(), name);
  // The report lines up in columns only in a monospace font.
  ini.AddKey(QLatin1String(kText),
             ElementLine(layout.Scaled(kReport),
                         {QStringLiteral("DejaVu Sans Mono"), QString::number(layout.Scaled(kReportPoints)),
                          ColourText(kReadout), ColourText(WellColour())}));
  WriteMeters(ini, folder, layout, name);
  WriteDisplays(ini, folder, layout, name);
}

}  // namespace orvax::theme
