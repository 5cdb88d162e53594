#include "platform/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace orvax {
namespace {

// The entry of `dir` that matches `name` without regard to case, or an empty text.
QString FindEntry(const QString& dir, const QString& name) {
  const QStringList entries =
      QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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
