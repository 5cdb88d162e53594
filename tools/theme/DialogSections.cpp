// The dialogs of the Default theme. Each is designed once for the 1024 screen, in pixels from its
// top-left corner, and scaled like the desktop but never stretched: a dialog has the same shape on
// every screen. Only the about box keeps its size, because its picture is the program's own.

#include <QPolygon>
#include <vector>

#include "DialogPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "dialogs/DialogKeys.h"
#include "panels/browser/BrowserKeys.h"
#include "panels/explorer/ExplorerKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

// Chamfer in design pixels; `LookOf` and `WriteOutline` both pass it through `layout.Scaled`, so
// the painted corners and the written outline bevel by the same amount.
constexpr int kChamfer = 18;
// Point size given to every `TextLine` in these dialogs.
constexpr int kTextPoints = 11;

// One dialog's design in 1024-screen pixels. Wells go through `layout.Scaled`, but bays go through
// `Placed`, the same call used for the signal light and the power movie, so each bay lines up with
// the movie put into it.
struct DialogPlan {
  const char* section;
  const char* pictureName;
  const char* title;
  QColor accent;
  QSize size;
  QSize buttonSize;  // shared by all its buttons, so that their labels match
  std::vector<PlacedButton> buttons;
  std::vector<QRect> wells;
  std::vector<QRect> bays;
};

// Joins the corners as "x,y" pairs separated by colons; for example, (0,0),(10,0),(10,5) becomes
// "0,0:10,0:10,5".
QString OutlineText(const QPolygon& outline) {
  QStringList points;
  for (const QPoint& point : outline) points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
  return points.join(QLatin1Char(':'));
}

// The size is scaled as a rectangle from the origin, so it matches what `WriteOutline` computes:
// with a scale of 1.25, 420×220 becomes 525×275. The two empty lists are filled from the plan's
// wells and bays below.
DialogLook LookOf(const DialogPlan& plan, const Layout& layout) {
  DialogLook look{layout.Scaled(QRect(QPoint(), plan.size)).size(),
                  layout.Scaled(kChamfer),
                  plan.accent,
                  QString::fromLatin1(plan.title),
                  {},
                  {}};
  for (const QRect& well : plan.wells) look.wells.push_back(layout.Scaled(well));
  for (const QRect& bay : plan.bays) look.bays.push_back(Placed(layout, bay));
  return look;
}

// Sizes the outline exactly as `LookOf` sizes the background, so the window's shape and its
// picture agree on every screen.
void WriteOutline(ThemeWriter& ini, const Layout& layout, const QSize& designSize) {
  const QSize size = layout.Scaled(QRect(QPoint(), designSize)).size();
  ini.AddKey(QLatin1String(dialog_keys::kLayout), OutlineText(DialogOutline(size, layout.Scaled(kChamfer))));
}

// Opens the dialog's section with what every dialog has: the background picture, the buttons and
// the window's outline.
void WriteDialogFrame(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                      const DialogPlan& plan) {
  // This per-screen name names the background and is also handed to `WriteButtonSet`.
  const QString name = PerScreenName(QString::fromLatin1(plan.pictureName), layout);
  // The background, buttons and outline are all added after this call, following the section they
  // belong to.
  ini.AddSection(QString::fromLatin1(plan.section));
  ini.AddKey(QLatin1String(general_keys::kBackground),
             folder.SavePicture(name, DialogBackground(LookOf(plan, layout))));
  WriteButtonSet(ini, folder, layout, sounds, plan.buttonSize, plan.buttons, name);
  WriteOutline(ini, layout, plan.size);
}

// A question with YES and NO, or a notice with one OK: the message sits right of a signal light
// whose colour, with its alarm, tells how serious it is.
void WriteRequester(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // The message's well is this rect grown by 4 on each side, (110,44,288,104); the light is a
  // 64×64 square left of it.
  const QRect message(114, 48, 280, 96);
  const QRect light(28, 64, 64, 64);
  // YES and NO sit at 86 and 222, each 112 wide, leaving 86 pixels on either side and 24 between
  // them. OK at 154 is centred: (420 − 112) / 2 = 154.
  const DialogPlan plan{dialog_keys::kRequesterSection,
                        "requester",
                        "SYSTEM MESSAGE",
                        kSky,
                        {420, 220},
                        {112, 32},
                        {{"button1", {"YES", "ACTIONOK", kTeal}, {86, 168}},
                         {"button2", {"NO", "ACTIONCLOSE", kCoral}, {222, 168}},
                         {"button3", {"OK", "ACTIONOK", kSky}, {154, 168}}},
                        {message.adjusted(-4, -4, 4, 4)},
                        {light}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);

  // Each level gets its own movie file and its own alarm from `sounds`; all three share the
  // light's place.
  const struct {
    const char* key;
    const char* movie;
    QColor colour;
    QString alarm;
  } lights[] = {{dialog_keys::kSignalGreen, "signalgreen", kSignalGreen, sounds.alarmGreen},
                {dialog_keys::kSignalYellow, "signalyellow", kSignalYellow, sounds.alarmYellow},
                {dialog_keys::kSignalRed, "signalred", kSignalRed, sounds.alarmRed}};
  // Placed like the bay in `LookOf`, so the movie covers it. Only its width is passed on, since
  // the light is square in the design.
  const QRect lightRect = Placed(layout, light);
  for (const auto& l : lights) {
    const QString movie = folder.SaveAviMovie(PerScreenName(QString::fromLatin1(l.movie), layout),
                                              SignalLightMovie(lightRect.width(), l.colour));
    // The line holds the light's place, its movie and the alarm for that level.
    ini.AddKey(QString::fromLatin1(l.key), ElementLine(lightRect, {movie, l.alarm}));
  }
  // Text inside a well is written with `WellColour()`, while text on the dialog's face, such as
  // the input box's prompt and the wave box's heading, uses `kConsoleBlack`.
  ini.AddKey(QLatin1String(dialog_keys::kRequesterText), TextLine(layout, message, kTextPoints, WellColour()));
}

void WriteInputBox(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // The prompt stands on the dialog's face, and only the entry line has a well. The buttons take
  // the requester's YES and NO places.
  const QRect prompt(24, 42, 372, 40);
  const QRect entry(28, 94, 364, 26);
  const DialogPlan plan{
      dialog_keys::kInputBoxSection,
      "inputbox",
      "DATA ENTRY",
      kTeal,
      {420, 196},
      {112, 32},
      {{"button1", {"OK", "ACTIONOK", kTeal}, {86, 142}}, {"button2", {"CANCEL", "ACTIONCLOSE", kCoral}, {222, 142}}},
      {entry.adjusted(-4, -4, 4, 4)},
      {}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);
  ini.AddKey(QLatin1String(dialog_keys::kInputBoxText), TextLine(layout, prompt, kTextPoints, kConsoleBlack));
  ini.AddKey(QLatin1String(dialog_keys::kInputBoxEntry), TextLine(layout, entry, kTextPoints, WellColour()));
}

// The theme's sounds in a list on the left, the chosen one and the buttons on the right.
void WriteWaveBox(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // The buttons share the chosen sound's left edge, 276, and its width, 136, so they form one
  // column with it down the right side.
  const QRect header(24, 40, 392, 22);
  const QRect list(28, 72, 228, 210);
  const QRect chosen(276, 72, 136, 24);
  const DialogPlan plan{dialog_keys::kWaveBoxSection,
                        "wavebox",
                        "SOUND LIBRARY",
                        kLilac,
                        {440, 310},
                        {136, 32},
                        {{"button1", {"PLAY", "ACTIONPLAYWAVE", kAmber}, {276, 116}},
                         {"button2", {"OK", "WAVEBOXOK", kTeal}, {276, 206}},
                         {"button3", {"CLOSE", "ACTIONCLOSE", kLilac}, {276, 250}}},
                        {list.adjusted(-4, -4, 4, 4), chosen.adjusted(-4, -4, 4, 4)},
                        {}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);
  // The words of the header go in their own key; its place and font are written under
  // `kWaveBoxHeading` below.
  ini.AddKey(QLatin1String(dialog_keys::kWaveBoxHeader), QStringLiteral("SELECT A SOUND"));
  ini.AddKey(QLatin1String(dialog_keys::kWaveBoxFiles), TextLine(layout, list, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(dialog_keys::kWaveBoxChoice), TextLine(layout, chosen, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(dialog_keys::kWaveBoxHeading), TextLine(layout, header, kTextPoints, kConsoleBlack));
}

void WriteShutdown(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // The power movie fills a 96×96 bay on the left. The buttons stand in a column at x 190, 200
  // wide, ending 30 short of the right edge.
  const QRect power(48, 104, 96, 96);
  // The first four buttons step down by 42; CLOSE drops 60 below LOCK TERMINAL to stand apart from
  // them.
  const DialogPlan plan{dialog_keys::kShutDownSection,
                        "shutdown",
                        "POWER CONTROL",
                        kCoral,
                        {420, 292},
                        {200, 34},
                        {{"button1", {"LOG OFF", "ACTIONRELOGON", kSky}, {190, 48}},
                         {"button2", {"SHUT DOWN", "ACTIONSHUTDOWN", kCoral}, {190, 90}},
                         {"button3", {"RESTART", "ACTIONREBOOT", kAmber}, {190, 132}},
                         {"button5", {"LOCK TERMINAL", "LOCKTERMINAL", kTeal}, {190, 174}},
                         {"button4", {"CLOSE", "ACTIONCLOSE", kLilac}, {190, 234}}},
                        {},
                        {power}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);
  // Placed like the power bay, so the movie lands on it.
  const QRect powerRect = Placed(layout, power);
  const QString movie =
      folder.SaveAviMovie(PerScreenName(QStringLiteral("power"), layout), PowerMovie(powerRect.width(), kCoral));
  ini.AddKey(QLatin1String(dialog_keys::kShutDownMovie), ElementLine(powerRect, {movie}));
}

// Where a dropped file comes from and where it would go, one above the other, with the three
// ways to bring it there and the close key below; the explorer's accent.
void WriteDragDialog(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // The four buttons, each 96 wide, start at 28, 136, 244 and 356. The last one ends at 452, level
  // with the right edge of both text wells (28 + 424).
  const QRect source(28, 48, 424, 40);
  const QRect destination(28, 104, 424, 40);
  const DialogPlan plan{explorer_keys::kDragSection,
                        "explorerdrag",
                        "TRANSFER",
                        kLime,
                        {480, 232},
                        {96, 32},
                        {{"button1", {"COPY", "EXPLORERDRAGCOPY", kLime}, {28, 172}},
                         {"button2", {"MOVE", "EXPLORERDRAGMOVE", kLime}, {136, 172}},
                         {"button3", {"LINK", "EXPLORERDRAGSHORTCUT", kLime}, {244, 172}},
                         {"button5", {"CLOSE", "ACTIONCLOSE", kCoral}, {356, 172}}},
                        {source.adjusted(-4, -4, 4, 4), destination.adjusted(-4, -4, 4, 4)},
                        {}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);
  ini.AddKey(QLatin1String(explorer_keys::kDragSource), TextLine(layout, source, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(explorer_keys::kDragDestination), TextLine(layout, destination, kTextPoints, WellColour()));
}

// The browser's favorite dialog: where the shortcut goes above the Favorites folders, the name
// below them, and the keys along the foot; the browser's accent.
void WriteFavoriteDialog(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  // All three text areas have wells, the caption included. SAVE, NEW FOLDER and CLOSE, 116 wide at
  // 28, 162 and 296, span the same 28 to 412 as the wells.
  const QRect caption(28, 46, 384, 22);
  const QRect folders(28, 80, 384, 148);
  const QRect name(28, 242, 384, 24);
  const DialogPlan plan{browser_keys::kFavoriteSection,
                        "favorite",
                        "ADD FAVORITE",
                        kGold,
                        {440, 330},
                        {116, 32},
                        {{"button1", {"SAVE", "FAVORITEOK", kGold}, {28, 282}},
                         {"button2", {"NEW FOLDER", "FAVORITENEW", kGold}, {162, 282}},
                         {"button3", {"CLOSE", "ACTIONCLOSE", kCoral}, {296, 282}}},
                        {caption.adjusted(-4, -4, 4, 4), folders.adjusted(-4, -4, 4, 4), name.adjusted(-4, -4, 4, 4)},
                        {}};
  WriteDialogFrame(ini, folder, layout, sounds, plan);
  ini.AddKey(QLatin1String(browser_keys::kFavoriteCaption), TextLine(layout, caption, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(browser_keys::kFavoriteFolders), TextLine(layout, folders, kTextPoints, WellColour()));
  ini.AddKey(QLatin1String(browser_keys::kFavoriteName), TextLine(layout, name, kTextPoints, WellColour()));
}

// The program brings the about box's picture, at one size on every screen: only the button and
// the outline come from the theme, unscaled.
void WriteAbout(ThemeWriter& ini, const ThemeFolder& folder, const ThemeSounds& sounds) {
  // Built on the design screen itself, so its scale is 1024 / 1024 = 1 and every rect stays in
  // design pixels, whatever the real screen.
  const Layout unscaled = Layout(kDesignScreen).Stretched({});
  // No background is written for this dialog, so its title and accent are left empty and never
  // read.
  const DialogPlan plan{dialog_keys::kAboutSection,
                        "about",
                        "",
                        {},
                        {420, 280},
                        {112, 32},
                        {{"button1", {"CLOSE", "ACTIONCLOSE", kLilac}, {278, 228}}},
                        {},
                        {}};
  // Only the button and the outline are written here; `WriteDialogFrame` is not used, so no
  // background picture is saved.
  ini.AddSection(QString::fromLatin1(plan.section));
  // The picture name is not made per screen, since the unscaled buttons look the same on every
  // screen.
  WriteButtonSet(ini, folder, unscaled, sounds, plan.buttonSize, plan.buttons, QString::fromLatin1(plan.pictureName));
  WriteOutline(ini, unscaled, plan.size);
}

}  // namespace

// The sections are written in the order of the calls below. Every dialog except the about box
// takes the one layout made here.
void WriteDialogSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const ThemeSounds& sounds) {
  // An empty stretch scales the dialogs but never widens them, so their shape does not change on
  // wide screens.
  const Layout layout = screen.Stretched({});
  WriteRequester(ini, folder, layout, sounds);
  WriteInputBox(ini, folder, layout, sounds);
  WriteWaveBox(ini, folder, layout, sounds);
  WriteShutdown(ini, folder, layout, sounds);
  WriteDragDialog(ini, folder, layout, sounds);
  WriteFavoriteDialog(ini, folder, layout, sounds);
  // The about box gets no layout and builds its own unscaled one.
  WriteAbout(ini, folder, sounds);
}

}  // namespace orvax::theme
