// The database panel's section, from its design (design/database.ini): the categories down the
// left, the search field with its meter and the result list, the entry's text and picture.

#include "DatabaseSections.h"

#include <vector>

#include "DatabasePictures.h"
#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "panels/database/DatabaseKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

using namespace database_keys;

// The panel's wells come from PanelLook. The picture and spindle places are added as bays by
// Placed, the same rects the start picture and spindle movie lines use below, so the background's
// bays match those elements.
DialogLook DatabaseLook(const Layout& layout, const DesignGroup& panel) {
  DialogLook look =
      PanelLook(layout, panel,
                {QStringLiteral("input"), QStringLiteral("meter"), QStringLiteral("list"), QStringLiteral("text")});
  for (const char* bay : {"picture", "spindle"}) look.bays.push_back(Placed(layout, panel.Rect(QLatin1String(bay))));
  return look;
}

// A rising pair when a listing or search has found entries, a low falling one when it has not.
struct SearchSounds {
  QString found;
  QString none;
};

// Both sounds are saved under fixed names rather than per-screen ones, so every layout file names
// the same two sound files.
SearchSounds WriteSearchSounds(const ThemeFolder& folder) {
  return {folder.SaveSound(QStringLiteral("searchfound"),
                           RenderNotes({{1046.5, 0, 0.10, 0.40}, {1568.0, 0.08, 0.16, 0.40}}, 0.25)),
          folder.SaveSound(QStringLiteral("searchnone"),
                           RenderNotes({{392.0, 0, 0.14, 0.45}, {293.66, 0.12, 0.22, 0.45}}, 0.34))};
}

}  // namespace

void WriteDatabaseSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                          const ThemeSounds& sounds) {
  const DesignFile design = DesignFile::Load(QStringLiteral("database"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  // Every place below is read through this stretched layout, not the plain screen layout, so the
  // panel's stretch rows apply to all of them.
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  // The per-screen name is the prefix of every picture and movie this section saves.
  const QString name = PerScreenName(QStringLiteral("database"), layout);
  // The sounds are saved before the section is opened; only the two keys at the end of the section
  // refer to them.
  const SearchSounds searchSounds = WriteSearchSounds(folder);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, DialogBackground(DatabaseLook(layout, panel))));
  // The column keys are written before the search keys, each set from its own design group.
  for (const char* keys : {"column keys", "search keys"})
    WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QLatin1String(keys)), accent), name);
  const int points = panel.Number(QStringLiteral("points"));
  ini.AddKey(QLatin1String(kText), TextLine(layout, panel.Rect(QStringLiteral("text")), points, WellColour()));
  // One bay serves both the start picture and the entry movie, so the movie plays exactly where
  // the picture was.
  const QRect bay = Placed(layout, panel.Rect(QStringLiteral("picture")));
  ini.AddKey(
      QLatin1String(kStartPicture),
      ElementLine(bay, {folder.SavePicture(name + QStringLiteral("_start"), ArchiveStartPicture(bay.size(), accent))}));
  // The entry movie line carries only its place, with no file.
  ini.AddKey(QLatin1String(kEntryMovie), ElementLine(bay));
  const QRect spindle = Placed(layout, panel.Rect(QStringLiteral("spindle")));
  ini.AddKey(QLatin1String(kDecorMovie),
             ElementLine(spindle, {folder.SaveMovie(name + QStringLiteral("_spindle"),
                                                    ArchiveSpindleMovie(spindle.size(), accent))}));
  // The list line is the text line followed by the list command from the design.
  ini.AddKey(QLatin1String(kList), TextLine(layout, panel.Rect(QStringLiteral("list")), points, WellColour()) +
                                       QLatin1Char(',') + panel.Text(QStringLiteral("list command")));
  // The input line is the text line, then the click sound, the asynchronous play flag and the
  // input command.
  ini.AddKey(QLatin1String(kInput),
             TextLine(layout, panel.Rect(QStringLiteral("input")), points, WellColour()) +
                 QStringLiteral(",%1,%2,%3")
                     .arg(sounds.click, kPlayAsynchronously, panel.Text(QStringLiteral("input command"))));
  // The meter is placed with Scaled rather than Placed, and its only field is the accent colour.
  ini.AddKey(QLatin1String(kMeter),
             ElementLine(layout.Scaled(panel.Rect(QStringLiteral("meter"))), {ColourText(accent)}));
  ini.AddKey(QLatin1String(kSoundFound), searchSounds.found);
  ini.AddKey(QLatin1String(kSoundNone), searchSounds.none);
}

}  // namespace orvax::theme
