#include "Sections.h"

namespace orvax::theme {

QString PerScreenName(const QString& base, const Layout& layout, const QString& part) {
  const QString name = base + QString::number(layout.screen().width);
  return part.isEmpty() ? name : name + QLatin1Char('_') + part;
}

QString ButtonLine(const ThemeFolder& folder, const QString& name, const QRect& rect, const ButtonLook& look,
                   const ButtonStyle& style, const ThemeSounds& sounds) {
  const QString label = QString::fromLatin1(look.label);
  const QString normal = folder.SavePicture(name, RoundedButton(label, look.colour, false, style));
  const QString lit = folder.SavePicture(name + QStringLiteral("_lit"), RoundedButton(label, look.colour, true, style));
  return ElementLine(rect,
                     {normal, lit, sounds.hover, sounds.click, kPlayAsynchronously, QString::fromLatin1(look.command)});
}

}  // namespace orvax::theme
