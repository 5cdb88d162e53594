#include "platform/UserProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/PathResolver.h"

namespace orvax {
namespace {

const QString kBundledFolders[] = {QStringLiteral("Themes"), QStringLiteral("Database")};

// Whether `link` is one LinkBundledData made: it names the entry of its own name in `folder` of an
// installed copy's share/orvax-terminal, wherever that copy was installed.
bool IsBundleLink(const QFileInfo& link, const QString& folder) {
  const QString target = QDir::cleanPath(link.symLinkTarget());
  return target.endsWith(QStringLiteral("/share/orvax-terminal/") + folder + u'/' + link.fileName());
}

bool LinkEntry(const QFileInfo& entry, const QString& userFolder) {
  const QFileInfo existing(ResolvePath(QDir(userFolder).filePath(entry.fileName())));
  if (existing.exists()) return true;  // the user's own, or our link already
  // A dangling link is never the user's data: what it pointed to is gone.
  if (existing.isSymLink() && !QFile::remove(existing.filePath())) return false;
  return QFile::link(entry.absoluteFilePath(), QDir(userFolder).filePath(entry.fileName()));
}

}  // namespace

void PruneBundleLinks(const QString& user) {
  for (const QString& folder : kBundledFolders) {
    const QDir linked(ResolvePath(QDir(user).filePath(folder)));
    for (const QFileInfo& entry : linked.entryInfoList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (entry.isSymLink() && !entry.exists() && IsBundleLink(entry, folder)) QFile::remove(entry.filePath());
    }
  }
}

bool LinkBundledData(const QString& bundled, const QString& user) {
  bool linked = true;
  for (const QString& folder : kBundledFolders) {
    const QDir source(QDir(bundled).filePath(folder));
    if (!source.exists()) continue;
    const QString target = ResolvePath(QDir(user).filePath(folder));
    if (!CreateFolder(target)) return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
      linked = LinkEntry(entry, target) && linked;
    }
  }
  return linked;
}

std::optional<QString> InstalledUserProgramDir(const QString& programFolder) {
  const QString bundled = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/orvax-terminal")));
  if (!QFileInfo(bundled).isDir()) return std::nullopt;
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || QDir::isRelativePath(data)) data = QDir::home().filePath(QStringLiteral(".local/share"));
  const QString user = QDir(data).filePath(QStringLiteral("orvax-terminal"));
  // It holds the password and the personal records: the folder keeps others out.
  if (!QFileInfo(user).isDir() &&
      !(QDir().mkpath(data) && QDir().mkdir(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
    return std::nullopt;
  }
  PruneBundleLinks(user);
  // A link that cannot be made leaves that theme or category out; the shell says what it misses.
  LinkBundledData(bundled, user);
  return user + u'/';
}

}  // namespace orvax
