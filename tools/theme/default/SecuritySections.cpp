// The security panel's section, from its design (design/security.ini): the overview, the chosen
// entry's text and values with their keys, the panel's own keys and movies along the foot.

#include <vector>

#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "SecurityPictures.h"
#include "panels/security/SecurityKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

// The bays must be the same rectangles that WriteMovies places its movies in: the lock is Placed
// so that its size stays that of its movie, while the sweep is scaled plainly. Wells come from the
// overview and from entry and value texts on the well background.
DialogLook SecurityLook(const Layout& layout, const DesignGroup& panel, const TextSet& entry, const TextSet& values) {
  DialogLook look = PanelLook(layout, panel, {QStringLiteral("overview")});
  AddWells(look.wells, layout, entry);
  AddWells(look.wells, layout, values);
  look.bays = {Placed(layout, panel.Rect(QStringLiteral("lock"))), layout.Scaled(panel.Rect(QStringLiteral("sweep")))};
  return look;
}

// Text in the readout colour on the well, the selected entry dark on the accent, and each
// entry's first line in the accent.
QString OverviewLine(const Layout& layout, const DesignGroup& panel) {
  const QColor accent = AccentOf(panel);
  // The font and point size are scaled as in TextLine, followed by five colours; the accent is
  // used twice, in second and last place.
  return ElementLine(
      layout.Scaled(panel.Rect(QStringLiteral("overview"))),
      {kTextFont, QString::number(layout.Scaled(panel.Number(QStringLiteral("overview points")))), ColourText(kReadout),
       ColourText(accent), ColourText(WellColour()), ColourText(kConsoleBlack), ColourText(accent)});
}

// The lock movie is drawn from the placed width alone and the sweep from its full scaled size;
// both carry the screen width in their names, so each layout gets its own pair.
void WriteMovies(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const DesignGroup& panel) {
  const QColor accent = AccentOf(panel);
  const QRect lock = Placed(layout, panel.Rect(QStringLiteral("lock")));
  const QRect sweep = layout.Scaled(panel.Rect(QStringLiteral("sweep")));
  ini.AddKey(QLatin1String(security_keys::kMovie) + QStringLiteral("1"),
             ElementLine(lock, {folder.SaveMovie(PerScreenName(QStringLiteral("securitylock"), layout),
                                                 LockMovie(lock.width(), accent))}));
  ini.AddKey(QLatin1String(security_keys::kMovie) + QStringLiteral("2"),
             ElementLine(sweep, {folder.SaveMovie(PerScreenName(QStringLiteral("securitysweep"), layout),
                                                  AccessSweepMovie(sweep.size(), accent))}));
}

}  // namespace

// Every rectangle from here on goes through `layout`, the screen stretched by the panel's
// "stretch", and not through `screen`. The section is opened before any key so that every key
// lands in it.
void WriteSecuritySection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                          const ThemeSounds& sounds) {
  const DesignFile design = DesignFile::Load(QStringLiteral("security"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  const TextSet entry = TextSetOf(design.Group(QStringLiteral("entry")));
  const TextSet values = TextSetOf(design.Group(QStringLiteral("values")));
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  // This name is used for the background and as the prefix of all three button sets: name,
  // name_key and name_edit keep their pictures apart even when labels repeat.
  const QString name = PerScreenName(QStringLiteral("security"), layout);
  ini.AddSection(QLatin1String(security_keys::kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));  // the keys' outline
  ini.AddKey(QLatin1String(general_keys::kBackground),
             folder.SavePicture(name, DialogBackground(SecurityLook(layout, panel, entry, values))));
  WriteMovies(ini, folder, layout, panel);
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QStringLiteral("panel keys")), accent), name);
  ini.AddKey(QLatin1String(security_keys::kOverview), OverviewLine(layout, panel));
  WriteTexts(ini, layout, entry);
  WriteTexts(ini, layout, values);
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QStringLiteral("value keys")), accent),
                 name + QStringLiteral("_key"));
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QStringLiteral("edit keys")), accent),
                 name + QStringLiteral("_edit"));
  // The gate's start, right and wrong sounds come from the theme's shared sounds.
  ini.AddKey(QLatin1String(dialog_keys::kGateStart), sounds.gateStart);
  ini.AddKey(QLatin1String(dialog_keys::kGateRight), sounds.gateOk);
  ini.AddKey(QLatin1String(dialog_keys::kGateWrong), sounds.gateFail);
}

}  // namespace orvax::theme
