/*
 * Maps the shell's folders to XDG locations, with Favorites and Recent under the shell's own data
 * folder. Favorites is made on every query; Recent is made only when a document is remembered.
 */
#include "platform/ShellFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvax {

namespace {

// Makes the folder and any missing parents. Returns an empty string when that fails, so callers
// test isEmpty.
QString MadeFolder(const QString& path) { return QDir().mkpath(path) ? path : QString(); }

}  // namespace

QString ShellDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvax-terminal");
}

QString XdgShellFolders::StartMenu() const {
  return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString XdgShellFolders::Desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString XdgShellFolders::Favorites() const { return MadeFolder(ShellDataFolder() + QStringLiteral("/Favorites")); }

QString XdgShellFolders::Recent() const { return ShellDataFolder() + QStringLiteral("/Recent"); }

bool XdgShellFolders::RememberDocument(const QString& path) {
  const QString folder = MadeFolder(Recent());
  if (folder.isEmpty()) return false;
  // Only the document's file name is kept, so same-named documents from two folders share one
  // link, and the later one replaces it.
  const QString link = folder + '/' + QFileInfo(path).fileName();
  // A dangling link is no file to QFile::exists, so remove unconditionally.
  QFile::remove(link);
  return QFile::link(path, link);
}

}  // namespace orvax
