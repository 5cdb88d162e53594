// The organizer panel and its views, from their design (design/organizer.ini). The panel is
// designed in pixels from the program area's corner, each view from the sub-view area's; a view's
// groups are named after its picture: the view itself, its title, its lists and texts, its painted
// words and its keys.

#include <QPoint>
#include <optional>
#include <vector>

#include "DialogPictures.h"
#include "OrganizerPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "panels/organizer/OrganizerKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

namespace names = orvax::organizer_keys;

// Turns one of the key-name constants into a QString for ThemeWriter.
QString Key(const char* name) { return QLatin1String(name); }

// The group `view` + `part`, as "agenda keys".
DesignGroup Part(const DesignFile& design, const QString& view, const char* part) {
  // The view and the part are joined with one space, so "agenda" and "time keys" give the group
  // "agenda time keys".
  return design.Group(view + QLatin1Char(' ') + QLatin1String(part));
}

// Gathers the panel's frame in screen pixels: the heading and foot bands, each an elbow built by
// ScaledElbow from the shared frame column and its own bar, plus their segments, the column, the
// overview well and the inlay.
OrganizerFrame PanelFrame(const Layout& layout, const DesignGroup& panel) {
  const int column = panel.Number(QStringLiteral("frame column"));
  // Scales every rectangle of a "|"-separated value one by one; an empty value gives an empty
  // list.
  const auto scaled = [&](const char* key) {
    std::vector<QRect> rects;
    for (const QRect& rect : panel.Rects(QLatin1String(key))) rects.push_back(layout.Scaled(rect));
    return rects;
  };
  // The heading band has no fourth rectangle (an empty QRect), while the foot band has its cap;
  // the last argument of ScaledElbow is false for the heading and true for the foot.
  const Band heading{layout.ScaledElbow(panel.Rect(QStringLiteral("heading elbow")), column,
                                        panel.Number(QStringLiteral("heading bar")), false),
                     scaled("heading segments"), layout.Scaled(panel.Rect(QStringLiteral("title gap"))), QRect()};
  const Band foot{layout.ScaledElbow(panel.Rect(QStringLiteral("foot elbow")), column,
                                     panel.Number(QStringLiteral("foot bar")), true),
                  scaled("foot segments"), layout.Scaled(panel.Rect(QStringLiteral("foot caption"))),
                  layout.Scaled(panel.Rect(QStringLiteral("foot cap")))};
  // The overview is grown by the rim on every side before scaling: overview 10,20,100,50 with rim
  // 3 becomes 7,17,106,56.
  const int rim = panel.Number(QStringLiteral("overview rim"));
  // The frame spans the program area's size, since the panel is designed from that area's corner.
  return {layout.ProgramArea().size(),
          heading,
          foot,
          scaled("column"),
          layout.Scaled(panel.Rect(QStringLiteral("overview")).adjusted(-rim, -rim, rim, rim)),
          layout.Scaled(panel.Rect(QStringLiteral("inlay")))};
}

void WriteOrganizer(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const DesignFile& design) {
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QString name = PerScreenName(QStringLiteral("organizer"), layout);
  ini.AddSection(Key(names::kPanelSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(AccentOf(panel))));  // the keys' outline
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, OrganizerBackground(PanelFrame(layout, panel), layout)));
  WriteTexts(ini, layout, TextSetOf(design.Group(QStringLiteral("panel title"))));
  // The overview's text uses the rectangle without the rim, which only the frame's well gets.
  ini.AddKey(Key(names::kOverview), TextLine(layout, panel.Rect(QStringLiteral("overview")),
                                             panel.Number(QStringLiteral("overview points")), WellColour()));
  // The inlay's key holds only its place; the views draw inside it.
  ini.AddKey(Key(names::kInlay), ElementLine(layout.Scaled(panel.Rect(QStringLiteral("inlay")))));
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(design.Group(QStringLiteral("panel keys")), AccentOf(panel)),
                 name);
}

// Words painted on a view's background: "left, top, width, height, TEXT" and "centre" when
// centred.
void AddWords(std::vector<PaintedWord>& words, const Layout& layout, const DesignGroup& group) {
  // Entries is called with no exceptions, so every key of the group is one word; a group that also
  // held a setting would fail the field check.
  for (const DesignEntry& entry : group.Entries()) {
    const QStringList fields = group.Fields(entry.key);
    // Five or six fields are allowed, and a sixth must be exactly "centre": "10, 20, 80, 12, DATE,
    // centre" is centred, "10, 20, 80, 12, DATE" is left-aligned and "10, 20, 80, 12, DATE, left"
    // stops the drawing.
    if (fields.size() < 5 || fields.size() > 6 || (fields.size() == 6 && fields[5] != u"centre"))
      group.Fail(entry.key, QStringLiteral("needs left, top, width, height, text and maybe \"centre\""));
    words.push_back({layout.Scaled(RectFields(group, entry.key, fields)), fields[4],
                     fields.size() == 6 ? Qt::AlignHCenter : Qt::AlignLeft});
  }
}

// The arrow keys of one group share their two pictures, saved as `name`up and `name`down: each
// key is "left, top, up or down, COMMAND" in the group's "size".
void WriteArrowKeys(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const DesignGroup& group, const QColor& accent, const QString& name) {
  const QString sizeKey = QStringLiteral("size");
  const QSize design = group.Size(sizeKey);
  // The size is placed once at the origin, so every arrow key of the group has the same size and
  // can share the two pictures saved below.
  const QSize size = Placed(layout, QRect(QPoint(), design)).size();
  auto save = [&](Arrow arrow, const QString& part) {
    return SaveButtonPictures(folder, name + part, ArrowButton(arrow, accent, false, size),
                              ArrowButton(arrow, accent, true, size));
  };
  const ButtonPictures up = save(Arrow::Up, QStringLiteral("up"));
  const ButtonPictures down = save(Arrow::Down, QStringLiteral("down"));
  // The "size" key is left out, since it holds a size, not a key.
  for (const DesignEntry& entry : group.Entries({sizeKey})) {
    const QStringList fields = group.Fields(entry.key);
    // Field 2 chooses the picture, field 3 is the command, so a command that holds a comma gives
    // more than four fields and fails.
    if (fields.size() != 4 || (fields[2] != u"up" && fields[2] != u"down"))
      group.Fail(entry.key, QStringLiteral("needs left, top, up or down, command"));
    // NumberField throws through Fail with this key when a coordinate is not a number.
    const QPoint at(NumberField(group, entry.key, fields[0]), NumberField(group, entry.key, fields[1]));
    // The key is the design size at the given design point, placed on this screen as one
    // rectangle.
    ini.AddKey(entry.key,
               ButtonLine(Placed(layout, QRect(at, design)), fields[2] == u"up" ? up : down, fields[3], sounds));
  }
}

// The agenda: the title, values, choices and fields, its keys, the time's arrow keys, and the tray
// of the date's arrow keys.
void WriteOrganizerAgenda(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const QSize& inlay,
                          const ThemeSounds& sounds, const DesignFile& design, const QColor& accent) {
  const QString view = QStringLiteral("agenda");
  const DesignGroup agenda = design.Group(view);
  // The agenda stretches the screen by its own rows, not the panel's, because its design starts at
  // the sub-view area's corner.
  const Layout layout = screen.Stretched(agenda.StretchOf(QStringLiteral("stretch")));
  const QString name = PerScreenName(view, layout);
  const TextSet title = TextSetOf(Part(design, view, "title"));
  const TextSet values = TextSetOf(Part(design, view, "values"));
  const TextSet choices = TextSetOf(Part(design, view, "choices"));
  const TextSet fields = TextSetOf(Part(design, view, "fields"));
  // The background is the inlay's size in the accent, with the band and the title gap; wells and
  // words are added below.
  SubviewLook look{inlay,
                   accent,
                   layout.Scaled(agenda.Rect(QStringLiteral("band"))),
                   layout.Scaled(agenda.Rect(QStringLiteral("title gap"))),
                   {},
                   {}};
  // Only the fields and the values sit in wells; the title and the choices are drawn on the
  // background itself.
  AddWells(look.wells, layout, fields);
  AddWells(look.wells, layout, values);
  AddWords(look.words, layout, Part(design, view, "words"));
  ini.AddSection(Key(names::kAgendaSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, SubviewBackground(look)));
  // The four text sets are written in this order: title, values, choices, fields.
  for (const TextSet* texts : {&title, &values, &choices, &fields}) WriteTexts(ini, layout, *texts);
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(Part(design, view, "keys"), accent), name);
  WriteArrowKeys(ini, folder, layout, sounds, Part(design, view, "time keys"), accent, name + QStringLiteral("_time"));
  // The tray is placed with the stretched layout and its picture drawn at that placed size.
  const QRect tray = Placed(layout, agenda.Rect(QStringLiteral("date tray")));
  const QString trayPicture = folder.SavePicture(name + QStringLiteral("_datetray"), KeyTray(tray.size(), accent));
  ini.AddKey(Key(names::kAgendaDateTray), ElementLine(tray, {trayPicture}));
  // The tray keeps its size, and its keys their places on it.
  WriteArrowKeys(ini, folder, layout.Stretched({}), sounds, Part(design, view, "date keys"), accent,
                 name + QStringLiteral("_date"));
}

// The calendar's day cell on this screen, from its day box's corner: it grows with the boxes.
QRect DayCell(const Layout& layout, const QRect& cell, const QRect& firstDay) {
  // The cell is designed from the first day box's corner: it is moved into design pixels, scaled
  // with the boxes, then moved back by the scaled box's corner. With a layout that doubles every
  // coordinate, box at 100,50 and cell 0,0,40,30 become 200,100,80,60 minus 200,100, so 0,0,80,60.
  return layout.Scaled(cell.translated(firstDay.topLeft())).translated(-layout.Scaled(firstDay).topLeft());
}

// A record view: its title, its list when it has one, its texts, the calendar's day cell, and
// its keys: the editing keys, or the calendar's month keys.
void WriteView(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen, const QSize& inlay,
               const ThemeSounds& sounds, const DesignFile& design, const QColor& accent, const char* section,
               const QString& view) {
  const DesignGroup group = design.Group(view);
  // Each view stretches the unstretched screen by its own rows, like the agenda.
  const Layout layout = screen.Stretched(group.StretchOf(QStringLiteral("stretch")));
  const QString name = PerScreenName(view, layout);
  const QString listGroup = view + QStringLiteral(" list");
  const QString wordsGroup = view + QStringLiteral(" words");
  // The list group is optional; when the file has none the view writes no list and draws no wells
  // for one.
  const std::optional<TextSet> list =
      design.HasGroup(listGroup) ? std::optional(TextSetOf(design.Group(listGroup))) : std::nullopt;
  const TextSet texts = TextSetOf(Part(design, view, "texts"));
  SubviewLook look{inlay,
                   accent,
                   layout.Scaled(group.Rect(QStringLiteral("band"))),
                   layout.Scaled(group.Rect(QStringLiteral("title gap"))),
                   {},
                   {}};
  if (list) AddWells(look.wells, layout, *list);
  AddWells(look.wells, layout, texts);
  // Painted words are optional too and are added only when their group exists.
  if (design.HasGroup(wordsGroup)) AddWords(look.words, layout, design.Group(wordsGroup));
  ini.AddSection(QLatin1String(section));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(accent)));
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, SubviewBackground(look)));
  WriteTexts(ini, layout, TextSetOf(Part(design, view, "title")));
  if (list) WriteTexts(ini, layout, *list);
  WriteTexts(ini, layout, texts);
  const QString dayCell = QStringLiteral("day cell");
  // The day cell needs the first text's box as the day box's corner, so it is written only when
  // the view has a "day cell" key and at least one text.
  if (group.Has(dayCell) && !texts.texts.empty()) {
    ini.AddKey(Key(names::kCalendarDayCell),
               ElementLine(DayCell(layout, group.Rect(dayCell), texts.texts.front().box),
                           {kTextFont, QString::number(layout.Scaled(texts.points)), ColourText(accent),
                            ColourText(kConsoleBlack), ColourText(Scaled(accent, 0.6))}));
  }
  // Keys of another size than the editing keys' take pictures of another name.
  const QString pictures = QStringLiteral("key pictures");
  // With "key pictures" set to X, the keys' pictures are saved under `name`_X instead of `name`,
  // so keys of another size do not share file names with the editing keys.
  WriteButtonSet(ini, folder, layout, sounds, ButtonSetOf(Part(design, view, "keys"), accent),
                 group.Has(pictures) ? name + QLatin1Char('_') + group.Text(pictures) : name);
}

}  // namespace

void WriteOrganizerSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                            const ThemeSounds& sounds) {
  const DesignFile design = DesignFile::Load(QStringLiteral("organizer"));
  const DesignGroup panel = design.Group(QStringLiteral("panel"));
  const QColor accent = AccentOf(panel);
  const Layout layout = screen.Stretched(panel.StretchOf(QStringLiteral("stretch")));
  // The inlay is sized with the panel's stretched layout and handed to every view as the size of
  // its background, while each view stretches the plain screen for its own contents.
  const QSize inlay = layout.Scaled(panel.Rect(QStringLiteral("inlay"))).size();
  WriteOrganizer(ini, folder, layout, sounds, design);
  // The agenda is written on its own because of its date tray and its two sets of arrow keys; the
  // other views share WriteView.
  WriteOrganizerAgenda(ini, folder, screen, inlay, sounds, design, accent);
  const std::pair<const char*, const char*> views[] = {{names::kAddressSection, "address"},
                                                       {names::kCalendarSection, "calendar"},
                                                       {names::kTodoSection, "todo"},
                                                       {names::kLogSection, "logbook"},
                                                       {names::kNotesSection, "notes"}};
  // Each view's section constant is paired with the name of its design groups, and the views are
  // written in this order.
  for (const auto& [section, view] : views)
    WriteView(ini, folder, screen, inlay, sounds, design, accent, section, QLatin1String(view));
}

}  // namespace orvax::theme
