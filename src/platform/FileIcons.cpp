/*
 * Hands out icons for listed entries, keeping each lookup in a cache: File keys by MIME type name,
 * and Launcher keys by the launcher's icon string, including the empty one. Four stock icons are
 * built once, on the first request that needs them, and serve as the fallbacks. The constructor
 * picks the icon theme before any lookup.
 */
#include "platform/FileIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>

namespace orvax {

FileIcons::FileIcons() {
  // With no theme or "hicolor" named, Adwaita is chosen, so the fromTheme lookups below search it.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

const FileIcons::StockIcons& FileIcons::Stock() const {
  // Filled at the first call; every later call returns the same struct.
  if (stock_) return *stock_;
  const QFileIconProvider provider;
  const QIcon file = provider.icon(QAbstractFileIconProvider::File);
  stock_ = StockIcons{.folder = provider.icon(QAbstractFileIconProvider::Folder),
                      .file = file,
                      .program = QIcon::fromTheme(QStringLiteral("application-x-executable"), file),
                      .parent = QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent)};
  return *stock_;
}

QIcon FileIcons::File(const QString& name) {
  const QMimeType type = types_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  const auto cached = byType_.constFind(type.name());
  if (cached != byType_.constEnd()) return *cached;
  // The fallback chain is the type's own icon name, then its generic icon name, then the stock
  // file icon.
  QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), Stock().file));
  // Keyed by type name, so every name of one type costs a single theme lookup.
  byType_.insert(type.name(), icon);
  return icon;
}

QIcon FileIcons::Launcher(const QString& icon) {
  const auto cached = byLauncherIcon_.constFind(icon);
  if (cached != byLauncherIcon_.constEnd()) return *cached;
  QIcon found = Stock().program;
  // An absolute path that is no regular file keeps the program icon; an empty string keeps it as
  // well.
  if (QFileInfo(icon).isAbsolute()) {
    if (QFileInfo(icon).isFile()) found = QIcon(icon);
  } else if (!icon.isEmpty()) {
    found = QIcon::fromTheme(icon, Stock().program);
  }
  byLauncherIcon_.insert(icon, found);
  return found;
}

}  // namespace orvax
