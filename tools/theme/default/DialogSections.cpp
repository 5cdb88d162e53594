// The dialogs of the Default theme, from their design (design/dialogs.ini): each is designed once
// for the 1024 screen and scaled like the desktop but never stretched, so a dialog has the same
// shape on every screen. A dialog's groups are named after its section: the dialog itself, its
// keys and its texts.

#include <QPolygon>
#include <vector>

#include "DialogPictures.h"
#include "Sections.h"
#include "dialogs/DialogKeys.h"
#include "panels/browser/BrowserKeys.h"
#include "panels/explorer/ExplorerKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

// One dialog's design and what all dialogs share.
struct DialogDesign {
  QString section;
  DesignGroup dialogs;
  DesignGroup dialog;
  DesignGroup keys;

  DialogDesign(const DesignFile& file, const char* sectionName)
      : section(QLatin1String(sectionName)),
        dialogs(file.Group(QStringLiteral("dialogs"))),
        dialog(file.Group(section)),
        keys(file.Group(section + QStringLiteral(" keys"))) {}

  // The pictures are named after the section: requester1024, requester1024_yes.
  QString PictureName() const { return section.toLower(); }
  QSize Size() const { return dialog.Size(QStringLiteral("size")); }
  int Chamfer(const Layout& layout) const { return layout.Scaled(dialogs.Number(QStringLiteral("chamfer"))); }
};

QString OutlineText(const QPolygon& outline) {
  QStringList points;
  for (const QPoint& point : outline) points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
  return points.join(QLatin1Char(':'));
}

// The background: titled in the accent, the wells of its texts, and the bays.
DialogLook LookOf(const DialogDesign& design, const Layout& layout, const TextSet& texts,
                  const std::vector<QRect>& bays) {
  DialogLook look{layout.Scaled(QRect(QPoint(), design.Size())).size(),
                  design.Chamfer(layout),
                  AccentOf(design.dialog),
                  design.dialog.Text(QStringLiteral("title")),
                  {},
                  {}};
  AddWells(look.wells, layout, texts);
  for (const QRect& bay : bays) look.bays.push_back(Placed(layout, bay));
  return look;
}

void WriteOutline(ThemeWriter& ini, const Layout& layout, const DialogDesign& design) {
  const QSize size = layout.Scaled(QRect(QPoint(), design.Size())).size();
  ini.AddKey(QLatin1String(dialog_keys::kLayout), OutlineText(DialogOutline(size, design.Chamfer(layout))));
}

// Opens the dialog's section with what every dialog has: the background picture, the buttons and
// the window's outline.
void WriteDialogFrame(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                      const DialogDesign& design, const TextSet& texts, const std::vector<QRect>& bays = {}) {
  const QString name = PerScreenName(design.PictureName(), layout);
  ini.AddSection(design.section);
  ini.AddKey(QLatin1String(general_keys::kBackground),
             folder.SavePicture(name, DialogBackground(LookOf(design, layout, texts, bays))));
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.keys, AccentOf(design.dialog)), name);
  WriteOutline(ini, layout, design);
}

TextSet TextsOf(const DesignFile& file, const DialogDesign& design) {
  return TextSetOf(file.Group(design.section + QStringLiteral(" texts")));
}

// The message sits right of a signal light whose colour, with its alarm, tells how serious it is.
void WriteRequester(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const DesignFile& file) {
  const DialogDesign design(file, dialog_keys::kRequesterSection);
  const TextSet texts = TextsOf(file, design);
  const QRect light = design.dialog.Rect(QStringLiteral("light"));
  WriteDialogFrame(ini, folder, layout, sounds, design, texts, {light});

  // Each light sounds its own alarm.
  const std::pair<const char*, QString> alarms[] = {{dialog_keys::kSignalGreen, sounds.alarmGreen},
                                                    {dialog_keys::kSignalYellow, sounds.alarmYellow},
                                                    {dialog_keys::kSignalRed, sounds.alarmRed}};
  const DesignGroup lights = file.Group(design.section + QStringLiteral(" lights"));
  const QRect lightRect = Placed(layout, light);
  for (const auto& [key, alarm] : alarms) {
    const QStringList fields = lights.Fields(QLatin1String(key));
    if (fields.size() != 2) lights.Fail(QLatin1String(key), QStringLiteral("needs the movie's name and colour"));
    const QString movie = folder.SaveAviMovie(PerScreenName(fields[0], layout),
                                              SignalLightMovie(lightRect.width(), ColourField(lights, key, fields[1])));
    ini.AddKey(QLatin1String(key), ElementLine(lightRect, {movie, alarm}));
  }
  WriteTexts(ini, layout, texts);
}

// A dialog of keys and texts only.
void WritePlainDialog(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                      const DesignFile& file, const char* section) {
  const DialogDesign design(file, section);
  const TextSet texts = TextsOf(file, design);
  WriteDialogFrame(ini, folder, layout, sounds, design, texts);
  WriteTexts(ini, layout, texts);
}

// The theme's sounds in a list, with the header's words.
void WriteWaveBox(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                  const DesignFile& file) {
  const DialogDesign design(file, dialog_keys::kWaveBoxSection);
  const TextSet texts = TextsOf(file, design);
  WriteDialogFrame(ini, folder, layout, sounds, design, texts);
  ini.AddKey(QLatin1String(dialog_keys::kWaveBoxHeader), design.dialog.Text(QStringLiteral("heading")));
  WriteTexts(ini, layout, texts);
}

void WriteShutdown(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                   const DesignFile& file) {
  const DialogDesign design(file, dialog_keys::kShutDownSection);
  const QRect power = design.dialog.Rect(QStringLiteral("power"));
  WriteDialogFrame(ini, folder, layout, sounds, design, {}, {power});
  const QRect powerRect = Placed(layout, power);
  const QString movie = folder.SaveAviMovie(PerScreenName(QStringLiteral("power"), layout),
                                            PowerMovie(powerRect.width(), AccentOf(design.dialog)));
  ini.AddKey(QLatin1String(dialog_keys::kShutDownMovie), ElementLine(powerRect, {movie}));
}

// The program brings the about box's picture, at one size on every screen: only the button and
// the outline come from the theme, unscaled.
void WriteAbout(ThemeWriter& ini, const ThemeFolder& folder, const ThemeSounds& sounds, const DesignFile& file) {
  const Layout unscaled = Layout(kDesignScreen).Stretched({});
  const DialogDesign design(file, dialog_keys::kAboutSection);
  ini.AddSection(design.section);
  WriteButtonSet(ini, folder, unscaled, sounds, ButtonSetOf(design.keys, QColor()), design.PictureName());
  WriteOutline(ini, unscaled, design);
}

}  // namespace

void WriteDialogSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const ThemeSounds& sounds) {
  const Layout layout = screen.Stretched({});
  const DesignFile file = DesignFile::Load(QStringLiteral("dialogs"));
  WriteRequester(ini, folder, layout, sounds, file);
  WritePlainDialog(ini, folder, layout, sounds, file, dialog_keys::kInputBoxSection);
  WriteWaveBox(ini, folder, layout, sounds, file);
  WriteShutdown(ini, folder, layout, sounds, file);
  WritePlainDialog(ini, folder, layout, sounds, file, explorer_keys::kDragSection);
  WritePlainDialog(ini, folder, layout, sounds, file, browser_keys::kFavoriteSection);
  WriteAbout(ini, folder, sounds, file);
}

}  // namespace orvax::theme
