// The database panel, designed once for the 1024 screen in pixels from the program area's
// top-left corner and scaled like the other panels: the categories down the left, the search
// field with its meter and the result list across the top, the entry's text and picture below.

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

constexpr int kChamfer = 18;
constexpr int kTextPoints = 10;
const QColor& kAccent = kLilac;

const QSize kCategoryButton(150, 34);
constexpr int kCategoryLeft = 24;
constexpr int kCategoryTop = 56;
constexpr int kCategoryPitch = 42;
const QSize kSearchButton(86, 30);
const QPoint kSearchAt(598, 54);
const QPoint kClearAt(694, 54);
const QPoint kCloseAt(24, 590);

const QRect kInputBox(204, 58, 380, 24);
const QRect kMeterBar(204, 92, 572, 6);
const QRect kListBox(204, 110, 572, 196);
const QRect kTextBox(204, 326, 344, 288);
const QRect kPictureBay(572, 330, 204, 152);
const QRect kSpindleBay(628, 508, 92, 92);
constexpr int kWellRim = 4;
// On a wide screen the search field, the meter, the list and the text grow; the search keys and
// the entry's picture keep to the right edge.
const Stretch kStretch{{0, {400}}};

const char* const kCategoryLabels[kCategoryCount] = {"FEDERATION", "GALAXY",     "MISSIONS", "PERSONAL",
                                                     "SHIPS",      "TECHNOLOGY", "UNIFORMS", "XENOLOGY"};

QRect Rimmed(const QRect& rect) { return rect.adjusted(-kWellRim, -kWellRim, kWellRim, kWellRim); }

QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

// The categories and the close key share one size and so one label font.
std::vector<PlacedButton> ColumnButtons() {
  std::vector<PlacedButton> buttons;
  static const char* const kWords[kCategoryCount] = {"DATABASECATEGORY1", "DATABASECATEGORY2", "DATABASECATEGORY3",
                                                     "DATABASECATEGORY4", "DATABASECATEGORY5", "DATABASECATEGORY6",
                                                     "DATABASECATEGORY7", "DATABASECATEGORY8"};
  for (int i = 0; i < kCategoryCount; ++i)
    buttons.push_back({Key(kButton, i + 1),
                       {kCategoryLabels[i], kWords[i], kAccent},
                       {kCategoryLeft, kCategoryTop + i * kCategoryPitch}});
  buttons.push_back({Key(kButton, kButtonCount), {"CLOSE", "DATABASEHIDE", kCoral}, kCloseAt});
  return buttons;
}

DialogLook PanelLook(const Layout& layout) {
  DialogLook look{layout.ProgramArea().size(), layout.Scaled(kChamfer), kAccent, QStringLiteral("DATABASE"), {}, {}};
  for (const QRect& well : {kInputBox, kMeterBar, kListBox, kTextBox})
    look.wells.push_back(layout.Scaled(Rimmed(well)));
  for (const QRect& bay : {kPictureBay, kSpindleBay}) look.bays.push_back(Placed(layout, bay));
  return look;
}

// A rising pair when a listing or search has found entries, a low falling one when it has not.
struct SearchSounds {
  QString found;
  QString none;
};

SearchSounds WriteSearchSounds(const ThemeFolder& folder) {
  return {folder.SaveSound(QStringLiteral("searchfound"),
                           RenderNotes({{1046.5, 0, 0.10, 0.40}, {1568.0, 0.08, 0.16, 0.40}}, 0.25)),
          folder.SaveSound(QStringLiteral("searchnone"),
                           RenderNotes({{392.0, 0, 0.14, 0.45}, {293.66, 0.12, 0.22, 0.45}}, 0.34))};
}

void WriteButtons(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                  const QString& name) {
  WriteButtonSet(ini, folder, layout, sounds, kCategoryButton, ColumnButtons(), name);
  const std::vector<PlacedButton> commands{
      {Key(kButton, kCategoryCount + 1), {"SEARCH", "DATABASESEARCH", kAccent}, kSearchAt},
      {Key(kButton, kCategoryCount + 2), {"CLEAR", "DATABASECLEAR", kAccent}, kClearAt},
  };
  WriteButtonSet(ini, folder, layout, sounds, kSearchButton, commands, name);
}

}  // namespace

void WriteDatabaseSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                          const ThemeSounds& sounds) {
  const Layout layout = screen.Stretched(kStretch);
  const QString name = PerScreenName(QStringLiteral("database"), layout);
  const SearchSounds searchSounds = WriteSearchSounds(folder);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAccent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, DialogBackground(PanelLook(layout))));
  WriteButtons(ini, folder, layout, sounds, name);
  ini.AddKey(QLatin1String(kText), TextLine(layout, kTextBox, kTextPoints, WellColour()));
  const QRect bay = Placed(layout, kPictureBay);
  ini.AddKey(QLatin1String(kStartPicture),
             ElementLine(
                 bay, {folder.SavePicture(name + QStringLiteral("_start"), ArchiveStartPicture(bay.size(), kAccent))}));
  ini.AddKey(QLatin1String(kEntryMovie), ElementLine(bay));
  const QRect spindle = Placed(layout, kSpindleBay);
  ini.AddKey(QLatin1String(kDecorMovie),
             ElementLine(spindle, {folder.SaveMovie(name + QStringLiteral("_spindle"),
                                                    ArchiveSpindleMovie(spindle.size(), kAccent))}));
  ini.AddKey(QLatin1String(kList),
             TextLine(layout, kListBox, kTextPoints, WellColour()) + QStringLiteral(",DATABASELOADITEM"));
  ini.AddKey(QLatin1String(kInput), TextLine(layout, kInputBox, kTextPoints, WellColour()) +
                                        QStringLiteral(",%1,%2,DATABASESEARCH").arg(sounds.click, kPlayAsynchronously));
  ini.AddKey(QLatin1String(kMeter), ElementLine(layout.Scaled(kMeterBar), {ColourText(kAccent)}));
  ini.AddKey(QLatin1String(kSoundFound), searchSounds.found);
  ini.AddKey(QLatin1String(kSoundNone), searchSounds.none);
}

}  // namespace orvax::theme
