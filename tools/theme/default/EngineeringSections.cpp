// The engineering panel's section, from its design (design/engineering.ini): the report, the
// meters with their captions and mute keys, the settings keys and two instrument displays.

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

// Captions painted on the background: "points" is their size, every other key one caption,
// "left, top, width, height, TEXT".
void PaintCaptions(QPainter& painter, const Layout& layout, const DesignGroup& captions, Qt::Alignment alignment) {
  // The size key is left out of the entries below because its value is one number for all captions
  // of the group, scaled once here, and would fail the five-field check.
  const QString pointsKey = QStringLiteral("points");
  const int size = layout.Scaled(captions.Number(pointsKey));
  for (const DesignEntry& entry : captions.Entries({pointsKey})) {
    const QStringList fields = captions.Fields(entry.key);
    // Fields 0 to 3 are the rectangle that RectFields reads and field 4 is the words, so a caption
    // whose text holds a comma splits into six fields and stops the drawing here.
    if (fields.size() != 5) captions.Fail(entry.key, QStringLiteral("needs left, top, width, height, text"));
    PaintCaption(painter, layout.Scaled(RectFields(captions, entry.key, fields)), fields[4], kReadout, alignment, size);
  }
}

// The bays and the report's well are drawn by DialogBackground first; only then is a painter
// opened on the finished picture, so the captions lie over the bays and wells.
QImage Background(const Layout& layout, const DesignFile& design) {
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  DialogLook look = PanelLook(layout, panel, {QStringLiteral("report")});
  // Each meter of both groups gets a bay: its rectangle passes through Rimmed with the panel, then
  // Placed on this screen, so the bay is the meter with the panel's rim around it.
  for (const char* meters : {"level meters", "tone meters"})
    for (const DesignPlace& meter : design.Group(QLatin1String(meters)).Places())
      look.bays.push_back(Placed(layout, Rimmed(panel, meter.rect)));
  // The displays' bays are the panel's "scope" and "spectrum" rectangles, only scaled, which are
  // the same rectangles WriteDisplays sizes their movies to.
  for (const char* display : {"scope", "spectrum"})
    look.bays.push_back(layout.Scaled(panel.Rect(QLatin1String(display))));
  QImage image = DialogBackground(look);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Level captions are centred over their meters, tone captions start at their left edge.
  PaintCaptions(painter, layout, design.Group(QStringLiteral("level captions")), Qt::AlignHCenter);
  PaintCaptions(painter, layout, design.Group(QStringLiteral("tone captions")), Qt::AlignLeft);
  return image;
}

// The movie's place and name, on black.
QString MovieLine(const QRect& rect, const QString& movie) { return ElementLine(rect, {movie, ColourText(Qt::black)}); }

// Meters that share one movie, drawn at the first one's size by `draw`.
template <typename Draw>
void WriteMeterSet(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const DesignGroup& group,
                   const QString& movieName, Draw draw) {
  // Places gives one entry per key of the group, in file order; each key is one meter and becomes
  // one key of the section.
  const std::vector<DesignPlace> meters = group.Places();
  // Fail is declared noreturn, so front() below is only reached when the group has at least one
  // meter; "*" stands for the whole group.
  if (meters.empty()) group.Fail(QStringLiteral("*"), QStringLiteral("has no meter"));
  // The one movie is drawn at the first meter's placed size and every other meter plays it in its
  // own rectangle, so the meters of a group are meant to share a size.
  const QString movie = folder.SaveAviMovie(movieName, draw(Placed(layout, meters.front().rect).size()));
  // Every key gets its own placed rectangle but the same movie name, on black.
  for (const DesignPlace& meter : meters) ini.AddKey(meter.key, MovieLine(Placed(layout, meter.rect), movie));
}

// Three sets, each saved as one movie: with `name` N they are N_level, N_tone and N_mute.
void WriteMeters(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const DesignFile& design,
                 const QString& name, const QColor& accent) {
  const QColor muted = design.Group(QStringLiteral("panel")).Colour(QStringLiteral("muted"));
  // Level and tone meters differ only in their frame count and in the third argument, true for
  // level, false for tone.
  WriteMeterSet(ini, folder, layout, design.Group(QStringLiteral("level meters")), name + QStringLiteral("_level"),
                [&](QSize size) { return SegmentMeterMovie(size, kLevelFrames, true, accent); });
  WriteMeterSet(ini, folder, layout, design.Group(QStringLiteral("tone meters")), name + QStringLiteral("_tone"),
                [&](QSize size) { return SegmentMeterMovie(size, kToneFrames, false, accent); });
  WriteMeterSet(ini, folder, layout, design.Group(QStringLiteral("mute keys")), name + QStringLiteral("_mute"),
                [&](QSize size) { return MuteMovie(size, accent, muted); });
}

void WriteDisplays(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const DesignGroup& panel,
                   const QString& name) {
  const QColor accent = AccentOf(panel);
  // Unlike the meters, the displays are saved with SaveMovie and sized to the scaled rectangles
  // that Background left as their bays.
  const QRect scope = layout.Scaled(panel.Rect(QStringLiteral("scope")));
  ini.AddKey(QLatin1String(kMovie1),
             ElementLine(scope, {folder.SaveMovie(name + QStringLiteral("_scope"), ScopeMovie(scope.size(), accent))}));
  const QRect spectrum = layout.Scaled(panel.Rect(QStringLiteral("spectrum")));
  ini.AddKey(QLatin1String(kMovie2), ElementLine(spectrum, {folder.SaveMovie(name + QStringLiteral("_spectrum"),
                                                                             SpectrumMovie(spectrum.size(), accent))}));
}

}  // namespace

void WriteEngineeringSection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                             const ThemeSounds& sounds) {
  // Load throws std::runtime_error when the tool does not carry engineering.ini, before the
  // section is opened.
  const DesignFile design = DesignFile::Load(QStringLiteral("engineering"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  // Everything below uses this layout, stretched by the panel's own rows; PerScreenName takes it,
  // so the picture names follow the screen.
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  const QString name = PerScreenName(QStringLiteral("engineering"), layout);
  ini.AddSection(QLatin1String(kSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));  // the keys' outline
  ini.AddKey(QLatin1String(kBackground), folder.SavePicture(name, Background(layout, design)));
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QStringLiteral("settings keys")), accent), name);
  // The report's text box: its place, then the font, the scaled point size, the readout colour for
  // the text and the well colour behind it.
  ini.AddKey(QLatin1String(kText),
             ElementLine(layout.Scaled(panel.Rect(QStringLiteral("report"))),
                         {panel.Text(QStringLiteral("report font")),
                          QString::number(layout.Scaled(panel.Number(QStringLiteral("report points")))),
                          ColourText(kReadout), ColourText(WellColour())}));
  WriteMeters(ini, folder, layout, design, name, accent);
  WriteDisplays(ini, folder, layout, panel, name);
}

}  // namespace orvax::theme
