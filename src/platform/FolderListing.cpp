/*
 * Lists a folder with POSIX calls, keeping only folders and regular files, sorted folders first.
 * ListExplorerFolder tries its candidates in order and turns the entries into panel items behind
 * an optional back item. The path helpers work on the text alone, with no file system access.
 */
#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>

namespace orvax {

std::optional<std::vector<FolderEntry>> ListFolder(const QString& path) {
  DIR* dir = ::opendir(QFile::encodeName(path).constData());
  if (!dir) return std::nullopt;
  std::vector<FolderEntry> entries;
  const int fd = ::dirfd(dir);
  while (const dirent* d = ::readdir(dir)) {
    // Skips ".", ".." and every hidden name.
    if (d->d_name[0] == '.') continue;
    struct stat st;
    // Follows links; a broken link or an entry gone meanwhile fails here and is left out.
    if (::fstatat(fd, d->d_name, &st, 0) != 0) continue;
    // The mode is the link target's, since fstatat was given no flags.
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) continue;
    FolderEntry entry;
    entry.localName = QByteArray(d->d_name);
    entry.name = QFile::decodeName(entry.localName);
    entry.folder = S_ISDIR(st.st_mode);
    // False when decoding and re-encoding does not give the same bytes back, as with bytes that
    // are no text in the locale's encoding.
    entry.decodable = QFile::encodeName(entry.name) == entry.localName;
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    // Between a folder and a file, the folder comes first; two of one kind go by SortsBefore.
    return a.folder != b.folder ? a.folder : SortsBefore(a, b);
  });
  return entries;
}

bool SortsBefore(const FolderEntry& a, const FolderEntry& b) {
  const int order = a.name.compare(b.name, Qt::CaseInsensitive);
  // Ties are broken by bytes, so "A" (0x41) always comes before "a" (0x61).
  return order != 0 ? order < 0 : a.localName < b.localName;
}

QString ShownName(const QString& name) {
  QString shown = name;
  // The pair is replaced first, so "\r\n" becomes one sign, not two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
  shown.replace(QChar('\n'), QStringLiteral("⏎"));
  shown.replace(QChar('\r'), QStringLiteral("⏎"));
  return shown;
}

QString CleanFolderPath(const QString& path) { return path.isEmpty() ? path : QDir::cleanPath(path); }

QString ParentFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // "/a/b" gives "/a"; "/x" (slash at 0), "/" and a name with no slash (-1) all give "/".
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString ChildPath(const QString& folder, const QString& name) {
  // "/" with "x" gives "/x"; "/a" with "x" gives "/a/x".
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

ExplorerListing ListExplorerFolder(const QStringList& candidates, const QString& root) {
  ExplorerListing listing{QStringLiteral("/"), {}};
  std::optional<std::vector<FolderEntry>> entries;
  for (const QString& candidate : candidates) {
    if (candidate.isEmpty()) continue;
    const QString folder = CleanFolderPath(candidate);
    // The first readable candidate wins, and its cleaned form is kept.
    if ((entries = ListFolder(folder))) {
      listing.folder = folder;
      break;
    }
  }
  // None was readable: "/" is listed; if even that fails, the items hold at most the back item.
  if (!entries) entries = ListFolder(listing.folder);
  // The root is cleaned too, so "/home/u/" matches "/home/u".
  if (listing.folder != CleanFolderPath(root)) listing.items.push_back({ListedItem::Back, {}});
  for (FolderEntry& entry : entries.value_or(std::vector<FolderEntry>{}))
    listing.items.push_back({entry.folder ? ListedItem::Folder : ListedItem::File, std::move(entry)});
  return listing;
}

}  // namespace orvax
