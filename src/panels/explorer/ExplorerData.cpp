/*
 * Widget-free helpers for the explorer: reading the drive direction keyword, laying drive buttons
 * out in a chain, the refusal text for an undecodable name, the local paths a drop carries, and
 * the check on a root before it is written to user.ini. Each works only from its arguments, except
 * DroppedPaths, which asks the file system whether each candidate exists.
 */
#include "panels/explorer/ExplorerData.h"

#include <QFileInfo>

namespace orvax {

DriveDirection ParseDriveDirection(const QString& text) {
  // Upper-casing first makes "left", "Left" and "LEFT" the same; an empty or unknown text falls
  // through to Right.
  const QString upper = text.toUpper();
  if (upper == QLatin1String("LEFT")) return DriveDirection::Left;
  if (upper == QLatin1String("UP")) return DriveDirection::Up;
  if (upper == QLatin1String("DOWN")) return DriveDirection::Down;
  return DriveDirection::Right;
}

std::vector<QRect> PlaceDriveButtons(QPoint first, DriveDirection direction, const std::vector<QSize>& sizes) {
  std::vector<QRect> rects;
  for (const QSize& size : sizes) {
    if (rects.empty()) {
      rects.emplace_back(first, size);
      continue;
    }
    const QRect& previous = rects.back();
    QPoint at;
    switch (direction) {
      case DriveDirection::Left:
        // Left and Up step back by the new button's own size, so it ends where the previous one
        // begins: previous at x=100 and a new 40-wide button gives x=60. Right and Down step by
        // the previous button's size: previous at x=100 and 50 wide gives x=150.
        at = {previous.left() - size.width(), first.y()};
        break;
      case DriveDirection::Up:
        at = {first.x(), previous.top() - size.height()};
        break;
      case DriveDirection::Down:
        at = {first.x(), previous.top() + previous.height()};
        break;
      case DriveDirection::Right:
        at = {previous.left() + previous.width(), first.y()};
        break;
    }
    rects.emplace_back(at, size);
  }
  return rects;
}

QString UnusableNameMessage(const FolderEntry& entry) {
  if (entry.decodable) return {};
  return QStringLiteral("The name \"%1\" is not valid text, so it cannot be opened or moved from here.")
      .arg(ShownName(entry.name));
}

QStringList DroppedPaths(const QList<QUrl>& urls, const QString& text) {
  QStringList candidates;
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) candidates << url.toLocalFile();
  }
  // The text is read only when the URL list is empty; a list holding only non-local URLs yields no
  // path at all.
  if (urls.isEmpty()) {
    const QString whole = text.trimmed();
    candidates << (whole.startsWith(QLatin1String("file:")) ? QUrl(whole).toLocalFile() : text);
  }
  QStringList paths;
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    // Relative paths and names that do not exist are dropped. A dangling link still counts because
    // isSymLink is tested apart from exists.
    if (info.isAbsolute() && (info.exists() || info.isSymLink())) paths << CleanFolderPath(candidate);
  }
  return paths;
}

// For example "/tmp/a\nb" is refused, and the root is then not stored.
bool StorableRoot(const QString& root) { return !root.contains('\n') && !root.contains('\r'); }

}  // namespace orvax
