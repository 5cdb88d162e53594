/*
 * Reports each font family that is missing on this machine once, with the installed name nearest
 * to it. The font database is asked only on the first call.
 */
#include "InstalledFonts.h"

#include <QFontDatabase>

#include "LayoutLines.h"

namespace orvax::theme_check {

std::optional<QString> InstalledFonts::NewFault(const QString& family) {
  if (!asked_) {
    families_ = QFontDatabase::families();
    asked_ = true;
  }
  const QString name = family.trimmed();
  // Both tests ignore case and surrounding spaces: "Arial" and " arial" are one family, and are
  // told once.
  if (families_.contains(name, Qt::CaseInsensitive)) return std::nullopt;
  if (told_.contains(name.toLower())) return std::nullopt;
  told_.insert(name.toLower());
  const std::optional<QString> nearest = NearestName(name, families_);
  return QStringLiteral("font \"%1\" is not installed: the shell draws a substitute").arg(name) +
         (nearest ? QStringLiteral("; did you mean %1?").arg(*nearest) : QString());
}

}  // namespace orvax::theme_check
