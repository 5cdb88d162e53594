// The browser panel's section, from its design (design/browser.ini): the page keys and the busy
// movie, the address field, the page and its status line, the foot keys and the two side boxes.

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

DialogLook BrowserLook(const Layout& layout, const DesignGroup& panel) {
  DialogLook look =
      PanelLook(layout, panel, {QStringLiteral("address"), QStringLiteral("page"), QStringLiteral("status")});
  look.bays.push_back(Placed(layout, panel.Rect(QStringLiteral("busy"))));
  return look;
}

// The side box's back, titled, with the well its list sits in, and the list's line: font, size,
// the selected line's accent behind dark text, lines in the readout colour on the well.
void WriteSideBox(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const DesignGroup& panel,
                  const QString& name, const char* backKey, const char* boxKey, const QString& title) {
  const QRect design = panel.Rect(QStringLiteral("side box"));
  const QRect box = layout.Scaled(design);
  const QRect list = layout.Scaled(panel.Rect(QStringLiteral("side list")).translated(design.topLeft()));
  const QColor accent = AccentOf(panel);
  DialogLook look{box.size(), ChamferOf(layout, panel), accent, title, {Rimmed(panel, list).translated(-box.topLeft())},
                  {}};
  const QString picture = folder.SavePicture(name + QLatin1Char('_') + QLatin1String(boxKey), DialogBackground(look));
  ini.AddKey(QLatin1String(backKey), ElementLine(box, {picture}));
  ini.AddKey(QLatin1String(boxKey),
             ElementLine(list, {kTextFont, QString::number(layout.Scaled(panel.Number(QStringLiteral("points")))),
                                ColourText(accent), ColourText(kConsoleBlack), ColourText(kReadout),
                                ColourText(WellColour())}));
}

// Two soft rising notes when a page has loaded: quieter than a key, since it comes often.
QString WriteNavigateSound(const ThemeFolder& folder) {
  return folder.SaveSound(QStringLiteral("navigate"),
                          RenderNotes({{783.99, 0, 0.06, 0.22}, {1174.66, 0.05, 0.10, 0.22}}, 0.18));
}

}  // namespace

void WriteBrowserSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const ThemeSounds& sounds) {
  const DesignFile design = DesignFile::Load(QStringLiteral("browser"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  const QString name = PerScreenName(QStringLiteral("browser"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, DialogBackground(BrowserLook(layout, panel))));
  ini.AddKey(QLatin1String(kNavigateSound), WriteNavigateSound(folder));
  const QRect busy = Placed(layout, panel.Rect(QStringLiteral("busy")));
  ini.AddKey(QLatin1String(kBusyMovie),
             ElementLine(busy, {folder.SaveMovie(name + QStringLiteral("_busy"), BusyMovie(busy.size(), accent))}));
  for (const char* keys : {"page keys", "foot keys"})
    WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QLatin1String(keys)), accent), name);
  ini.AddKey(QLatin1String(kView), ElementLine(layout.Scaled(panel.Rect(QStringLiteral("page")))));
  ini.AddKey(QLatin1String(kSmallView), ElementLine(layout.Scaled(panel.Rect(QStringLiteral("narrow page")))));
  const int points = panel.Number(QStringLiteral("points"));
  ini.AddKey(QLatin1String(kAddress),
             TextLine(layout, panel.Rect(QStringLiteral("address")), points, WellColour()) +
                 QStringLiteral(",%1,%2,%3")
                     .arg(sounds.click, kPlayAsynchronously, panel.Text(QStringLiteral("address command"))));
  ini.AddKey(QLatin1String(kStatus), TextLine(layout, panel.Rect(QStringLiteral("status")), points, WellColour()));
  WriteSideBox(ini, folder, layout, panel, name, kHistoryBack, kHistoryBox,
               panel.Text(QStringLiteral("history title")));
  WriteSideBox(ini, folder, layout, panel, name, kLinksBack, kLinksBox, panel.Text(QStringLiteral("links title")));
}

}  // namespace orvax::theme
