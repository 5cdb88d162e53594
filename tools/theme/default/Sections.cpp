/*
 * Helpers that turn design groups into scaled element lines and saved pictures for the layout
 * file's section writers. ButtonSetOf and TextSetOf read a group's keys into sets of buttons and
 * texts in design pixels. WriteButtonSet and WriteTexts scale those sets through a Layout and add
 * one key per button or text to the ThemeWriter; WriteButtonSet also saves each button's two
 * pictures in the ThemeFolder. PanelLook and AddWells gather the scaled well rectangles that a
 * dialog background is drawn around. Colours are written as RRRGGGBBB, and the names of pictures
 * that differ per screen carry the screen width.
 */
#include "Sections.h"

#include "Palette.h"

namespace orvax::theme {

// With base "desktop" on a 1024-wide screen this gives "desktop1024", and with part "exit" it
// gives "desktop1024_exit"; an empty part adds no underscore.
QString PerScreenName(const QString& base, const Layout& layout, const QString& part) {
  const QString name = base + QString::number(layout.screen().width);
  return part.isEmpty() ? name : name + QLatin1Char('_') + part;
}

// Only spaces are removed and other characters are kept, so labels that differ only in case or
// spacing give the same name.
QString LabelPart(const QString& label) { return label.toLower().remove(QLatin1Char(' ')); }

// Only the corner goes through the rectangle scaling; the width and height are each scaled as
// single numbers, so the scaled size depends only on the design size and not on where the
// rectangle sits.
QRect Placed(const Layout& layout, const QRect& design) {
  return {layout.Scaled(design).topLeft(), QSize(layout.Scaled(design.width()), layout.Scaled(design.height()))};
}

// Each channel is zero-padded to three decimal digits and alpha is dropped: (40, 90, 170) gives
// "040090170".
QString ColourText(const QColor& colour) {
  return QStringLiteral("%1%2%3")
      .arg(colour.red(), 3, 10, QLatin1Char('0'))
      .arg(colour.green(), 3, 10, QLatin1Char('0'))
      .arg(colour.blue(), 3, 10, QLatin1Char('0'));
}

// The point size is scaled like the rectangle and the text colour is always kReadout; the caption
// becomes a fifth field only when it is non-empty.
QString TextLine(const Layout& layout, const QRect& design, int designPoints, const QColor& background,
                 const QString& caption) {
  QStringList fields{kTextFont, QString::number(layout.Scaled(designPoints)), ColourText(kReadout),
                     ColourText(background)};
  if (!caption.isEmpty()) fields << caption;
  return ElementLine(layout.Scaled(design), fields);
}

// Returns the names that SavePicture gives back, which are what the element lines refer to.
ButtonPictures SaveButtonPictures(const ThemeFolder& folder, const QString& name, const QImage& normal,
                                  const QImage& lit) {
  return {folder.SavePicture(name, normal), folder.SavePicture(name + QStringLiteral("_lit"), lit)};
}

// The field order is normal picture, lit picture, hover sound, click sound, the play flag, then
// the command.
QString ButtonLine(const QRect& rect, const ButtonPictures& pictures, const QString& command,
                   const ThemeSounds& sounds) {
  return ElementLine(rect, {pictures.normal, pictures.lit, sounds.hover, sounds.click, kPlayAsynchronously, command});
}

// The two pictures differ only in the lit flag passed to KeyButton, with the same label, colour
// and style.
QString ButtonLine(const ThemeFolder& folder, const QString& name, const QRect& rect, const ButtonLook& look,
                   const ButtonStyle& style, const ThemeSounds& sounds) {
  const ButtonPictures pictures = SaveButtonPictures(folder, name, KeyButton(look.label, look.colour, false, style),
                                                     KeyButton(look.label, look.colour, true, style));
  return ButtonLine(rect, pictures, look.command, sounds);
}

QColor AccentOf(const DesignGroup& panel) { return panel.Colour(QStringLiteral("accent")); }

int ChamferOf(const Layout& layout, const DesignGroup& panel) {
  return layout.Scaled(panel.Number(QStringLiteral("chamfer")));
}

// The rim is added on every side in design pixels, before any scaling: a rim of 3 turns a 100x40
// rectangle at (10,10) into 106x46 at (7,7).
QRect Rimmed(const DesignGroup& panel, const QRect& rect) {
  const int rim = panel.Number(QStringLiteral("well rim"));
  return rect.adjusted(-rim, -rim, rim, rim);
}

// The two trailing members start empty; each named well is rimmed in design pixels and then
// scaled, in the order given in `wells`.
DialogLook PanelLook(const Layout& layout, const DesignGroup& panel, const QStringList& wells) {
  DialogLook look{layout.ProgramArea().size(),
                  ChamferOf(layout, panel),
                  AccentOf(panel),
                  panel.Text(QStringLiteral("title")),
                  {},
                  {}};
  for (const QString& well : wells) look.wells.push_back(layout.Scaled(Rimmed(panel, panel.Rect(well))));
  return look;
}

// Every key except "size" is a button and needs four or five fields; the fifth field names its
// colour through ColourField, and otherwise the button takes `accent`.
ButtonSet ButtonSetOf(const DesignGroup& group, const QColor& accent) {
  const QString sizeKey = QStringLiteral("size");
  ButtonSet set{group.Size(sizeKey), {}};
  for (const DesignEntry& entry : group.Entries({sizeKey})) {
    const QStringList fields = group.Fields(entry.key);
    if (fields.size() < 4 || fields.size() > 5)
      group.Fail(entry.key, QStringLiteral("needs left, top, label, command"));
    const QColor colour = fields.size() == 5 ? ColourField(group, entry.key, fields[4]) : accent;
    set.buttons.push_back({entry.key,
                           {fields[2], fields[3], colour},
                           {NumberField(group, entry.key, fields[0]), NumberField(group, entry.key, fields[1])}});
  }
  return set;
}

void WriteButtonSet(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const ButtonSet& set, const QString& pictureName) {
  QStringList labels;
  for (const PlacedButton& button : set.buttons) labels << button.look.label;
  // One style is chosen for the whole set from the placed size of a single button and all the
  // labels, so every button in the set shares one label font.
  const ButtonStyle style = ButtonStyleFor(Placed(layout, QRect(QPoint(), set.size)).size(), labels);
  for (const PlacedButton& button : set.buttons) {
    // With pictureName "security1024" and label "LOG OFF" the pictures are saved as
    // "security1024_logoff" and "security1024_logoff_lit".
    const QString name = pictureName + QLatin1Char('_') + LabelPart(button.look.label);
    ini.AddKey(button.key,
               ButtonLine(folder, name, Placed(layout, QRect(button.at, set.size)), button.look, style, sounds));
  }
}

// "rim" is optional and becomes 0 when absent; each text needs five or six fields, and
// fields.value(5) yields an empty caption when there is no sixth, which TextLine then leaves out.
TextSet TextSetOf(const DesignGroup& group) {
  const QString pointsKey = QStringLiteral("points");
  const QString rimKey = QStringLiteral("rim");
  TextSet set{group.Number(pointsKey), group.Has(rimKey) ? group.Number(rimKey) : 0, {}};
  for (const DesignEntry& entry : group.Entries({pointsKey, rimKey})) {
    const QStringList fields = group.Fields(entry.key);
    if (fields.size() < 5 || fields.size() > 6)
      group.Fail(entry.key, QStringLiteral("needs left, top, width, height, background"));
    set.texts.push_back(
        {entry.key, RectFields(group, entry.key, fields), ColourField(group, entry.key, fields[4]), fields.value(5)});
  }
  return set;
}

void AddWells(std::vector<QRect>& wells, const Layout& layout, const TextSet& set) {
  // Without a rim the set adds nothing; otherwise only texts whose background equals WellColour()
  // get a well, grown by the rim in design pixels before scaling.
  if (set.rim == 0) return;
  for (const PlacedText& text : set.texts)
    if (text.background == WellColour())
      wells.push_back(layout.Scaled(text.box.adjusted(-set.rim, -set.rim, set.rim, set.rim)));
}

// Keys are added in the order that Entries returned them.
void WriteTexts(ThemeWriter& ini, const Layout& layout, const TextSet& set) {
  for (const PlacedText& text : set.texts)
    ini.AddKey(text.key, TextLine(layout, text.box, set.points, text.background, text.caption));
}

}  // namespace orvax::theme
