#include "platform/FileIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>

namespace orvax {

FileIcons::FileIcons() {
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setThemeName(QStringLiteral("Adwaita"));
  const QFileIconProvider provider;
  folder_ = provider.icon(QAbstractFileIconProvider::Folder);
  file_ = provider.icon(QAbstractFileIconProvider::File);
  parent_ = QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent);
  program_ = QIcon::fromTheme(QStringLiteral("application-x-executable"), file_);
}

QIcon FileIcons::File(const QString& name) {
  const QMimeType type = types_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  const auto cached = byType_.constFind(type.name());
  if (cached != byType_.constEnd()) return *cached;
  QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), file_));
  byType_.insert(type.name(), icon);
  return icon;
}

QIcon FileIcons::Launcher(const QString& icon) {
  const auto cached = byLauncherIcon_.constFind(icon);
  if (cached != byLauncherIcon_.constEnd()) return *cached;
  QIcon found = program_;
  if (QFileInfo(icon).isAbsolute()) {
    if (QFileInfo(icon).isFile()) found = QIcon(icon);
  } else if (!icon.isEmpty()) {
    found = QIcon::fromTheme(icon, program_);
  }
  byLauncherIcon_.insert(icon, found);
  return found;
}

}  // namespace orvax
