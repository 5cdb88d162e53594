#include "platform/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <ctime>
#include <string_view>

namespace orvax {
namespace {

// A folder's entries by their case-folded names, each the first in name order among the entries
// that fold alike, as listed when the folder had this identity and these times.
struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified = {};
  timespec changed = {};
  QHash<QString, QString> byFoldedName;
};

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Every entry of a folder but "." and "..", in name order. Names only: no entry is looked at, as
// a listing through QDir would.
QStringList NamesIn(const QByteArray& dir) {
  QStringList names;
  DIR* folder = ::opendir(dir.constData());
  if (folder == nullptr) return names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name(entry->d_name);
    if (name != "." && name != "..") names << QFile::decodeName(entry->d_name);
  }
  ::closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

QHash<QString, QString> ByFoldedName(const QStringList& names) {
  QHash<QString, QString> index;
  index.reserve(names.size());
  for (const QString& name : names) {
    const QString folded = name.toCaseFolded();
    if (!index.contains(folded)) index.insert(folded, name);
  }
  return index;
}

// The entry of `dir` that matches `name` without regard to case, or an empty text.
//
// A theme's folder holds a thousand files, and every picture asked for as .bmp where the theme
// has .png is searched for in it: the listing is kept, indexed, while the folder is unchanged. An
// entry made or removed changes the folder's modification time; a folder changed within the last
// seconds is listed afresh each time, as a file system with coarse times might not tell two
// changes in one tick apart.
QString FindEntry(const QString& dir, const QString& name) {
  static QMutex guard;
  static QHash<QString, Listing> listings;
  constexpr time_t kSettledSeconds = 3;
  constexpr qsizetype kFoldersKept = 16;  // a theme's few; a walk through many folders keeps no more
  struct stat status = {};
  const QByteArray native = QFile::encodeName(dir);
  const bool known = ::stat(native.constData(), &status) == 0;
  const QString folded = name.toCaseFolded();
  const QMutexLocker lock(&guard);
  if (known) {
    const auto found = listings.constFind(dir);
    if (found != listings.cend() && found->device == status.st_dev && found->inode == status.st_ino &&
        SameTime(found->modified, status.st_mtim) && SameTime(found->changed, status.st_ctim))
      return found->byFoldedName.value(folded);
  }
  const QStringList entries = NamesIn(native);
  if (known && status.st_mtim.tv_sec + kSettledSeconds < std::time(nullptr)) {
    if (listings.size() >= kFoldersKept) listings.clear();
    const Listing& listing = *listings.insert(
        dir, Listing{status.st_dev, status.st_ino, status.st_mtim, status.st_ctim, ByFoldedName(entries)});
    return listing.byFoldedName.value(folded);
  }
  listings.remove(dir);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

}  // namespace

QString ResolvePath(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;

  const bool absolute = path.startsWith(u'/');
  const QStringList parts = path.split(u'/', Qt::KeepEmptyParts);
  QString resolved = absolute ? QStringLiteral("/") : QString();
  bool onDisk = true;
  for (qsizetype i = absolute ? 1 : 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part.isEmpty()) continue;  // doubled or trailing slash
    const QString base = resolved.isEmpty() ? QStringLiteral(".") : resolved;
    QString actual = part;
    if (onDisk && part != u"." && part != u".." && !QFileInfo::exists(base + u'/' + part)) {
      actual = FindEntry(base, part);
      if (actual.isEmpty()) {
        actual = part;
        onDisk = false;
      }
    }
    if (!resolved.isEmpty() && !resolved.endsWith(u'/')) resolved += u'/';
    resolved += actual;
  }
  if (path.endsWith(u'/') && !resolved.endsWith(u'/')) resolved += u'/';
  return resolved;
}

QString ResolvePicture(const QString& stem) {
  // Looking for a .bmp that differs in letter case means listing the folder, which a theme of PNG
  // pictures would otherwise pay at its first picture.
  for (const QString& exact : {stem + QStringLiteral(".bmp"), stem + QStringLiteral(".png")}) {
    if (QFileInfo::exists(exact)) return exact;
  }
  const QString bitmap = ResolvePath(stem + QStringLiteral(".bmp"));
  if (QFileInfo::exists(bitmap)) return bitmap;
  const QString png = ResolvePath(stem + QStringLiteral(".png"));
  return QFileInfo::exists(png) ? png : bitmap;
}

bool CreateFolder(const QString& path) {
  const QString actual = ResolvePath(path);
  if (QFileInfo(actual).isDir()) return true;
  return QDir().mkpath(actual);
}

}  // namespace orvax
