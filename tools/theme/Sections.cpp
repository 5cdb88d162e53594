/*
 * Provides what the section writers share: per-screen picture names, design rectangles scaled to
 * the screen, colour text, and text and button element lines. WriteButtonSet ties the button
 * helpers together. It fits one ButtonStyle over the labels of the whole set. Then, for each
 * button, it saves the normal and lit pictures and adds that button's key with its element line.
 */
#include "Sections.h"

#include "Palette.h"

namespace orvax::theme {

QString PerScreenName(const QString& base, const Layout& layout, const QString& part) {
  // base "desktop", width 1024 and part "exit" give "desktop1024_exit"; an empty part gives
  // "desktop1024".
  const QString name = base + QString::number(layout.screen().width);
  return part.isEmpty() ? name : name + QLatin1Char('_') + part;
}

// The label is read as Latin-1, lowered and stripped of spaces: "CANCEL" becomes "cancel". Buttons
// in one set with the same label get the same picture name.
QString LabelPart(const char* label) { return QString::fromLatin1(label).toLower().remove(QLatin1Char(' ')); }

QRect Placed(const Layout& layout, const QRect& design) {
  // The position is scaled through the rectangle overload, but width and height each through the
  // integer overload.
  return {layout.Scaled(design).topLeft(), QSize(layout.Scaled(design.width()), layout.Scaled(design.height()))};
}

QString ColourText(const QColor& colour) {
  // Nine digits, each channel zero-padded to three: (6, 6, 10) gives "006006010".
  return QStringLiteral("%1%2%3")
      .arg(colour.red(), 3, 10, QLatin1Char('0'))
      .arg(colour.green(), 3, 10, QLatin1Char('0'))
      .arg(colour.blue(), 3, 10, QLatin1Char('0'));
}

QString TextLine(const Layout& layout, const QRect& design, int designPoints, const QColor& background,
                 const QString& caption) {
  QStringList fields{kTextFont, QString::number(layout.Scaled(designPoints)), ColourText(kReadout),
                     ColourText(background)};
  // The caption is added only when non-empty, so a line without one ends at the background colour.
  if (!caption.isEmpty()) fields << caption;
  return ElementLine(layout.Scaled(design), fields);
}

ButtonPictures SaveButtonPictures(const ThemeFolder& folder, const QString& name, const QImage& normal,
                                  const QImage& lit) {
  // Returns the two saved names; the lit one is `name` + "_lit".
  return {folder.SavePicture(name, normal), folder.SavePicture(name + QStringLiteral("_lit"), lit)};
}

QString ButtonLine(const QRect& rect, const ButtonPictures& pictures, const QString& command,
                   const ThemeSounds& sounds) {
  return ElementLine(rect, {pictures.normal, pictures.lit, sounds.hover, sounds.click, kPlayAsynchronously, command});
}

QString ButtonLine(const ThemeFolder& folder, const QString& name, const QRect& rect, const ButtonLook& look,
                   const ButtonStyle& style, const ThemeSounds& sounds) {
  const QString label = QString::fromLatin1(look.label);
  const ButtonPictures pictures = SaveButtonPictures(folder, name, KeyButton(label, look.colour, false, style),
                                                     KeyButton(label, look.colour, true, style));
  return ButtonLine(rect, pictures, QString::fromLatin1(look.command), sounds);
}

void WriteButtonSet(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const QSize& designSize, const std::vector<PlacedButton>& buttons, const QString& pictureName) {
  QStringList labels;
  for (const PlacedButton& button : buttons) labels << QString::fromLatin1(button.look.label);
  // All labels are gathered before any picture is drawn, so the font fits the longest. The style's
  // size is the scaled design size, as in each button's Placed rectangle, so the pictures match
  // their rectangles.
  const ButtonStyle style = ButtonStyleFor(Placed(layout, QRect(QPoint(), designSize)).size(), labels);
  for (const PlacedButton& button : buttons) {
    const QString name = pictureName + QLatin1Char('_') + LabelPart(button.look.label);
    ini.AddKey(button.key,
               ButtonLine(folder, name, Placed(layout, QRect(button.at, designSize)), button.look, style, sounds));
  }
}

}  // namespace orvax::theme
