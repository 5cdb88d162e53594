/*
 * PlanOpening sorts a path into a code and a kind by asking the file system and reading the file.
 * DesktopOpener::Open acts on that plan: it starts a program itself and passes launchers and
 * documents to GIO.
 */
#include "platform/DocumentOpener.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/DesktopLauncher.h"
#include "platform/GioServices.h"

namespace orvax {

namespace {

bool StartsLikeProgram(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Four bytes are enough for the ELF header and "#!"; a shorter file matches neither.
  const QByteArray head = file.read(4);
  return head ==
             "\x7f"
             "ELF" ||
         head.startsWith("#!");
}

}  // namespace

OpenPlan PlanOpening(const QString& path) {
  const QFileInfo info(path);
  // exists() follows links, so a broken link counts as missing, and its folder decides which code
  // is returned.
  if (!info.exists())  // a broken link too
    return {QFileInfo(info.absolutePath()).isDir() ? OpenCode::FileMissing : OpenCode::FolderMissing,
            DocumentKind::Document};
  const QByteArray local = QFile::encodeName(path);
  if (::access(local.constData(), R_OK) != 0) return {OpenCode::NoPermission, DocumentKind::Document};
  // Both the execute bit and a program header are needed: a script without the bit is a document.
  if (info.isFile() && ::access(local.constData(), X_OK) == 0 && StartsLikeProgram(path))
    return {OpenCode::Done, DocumentKind::Program};
  if (IsTrustedLauncher(path)) return {OpenCode::Done, DocumentKind::Launcher};
  return {OpenCode::Done, DocumentKind::Document};
}

int DesktopOpener::Open(const QString& path) {
  const OpenPlan plan = PlanOpening(path);
  if (plan.code != OpenCode::Done) return plan.code;
  switch (plan.kind) {
    case DocumentKind::Program:
      // A program that fails to start reports NoOpener.
      return QProcess::startDetached(path, {}, QStringLiteral("/")) ? OpenCode::Done : OpenCode::NoOpener;
    case DocumentKind::Launcher:
      return gio_.LaunchEntry(path);
    case DocumentKind::Document:
      return gio_.OpenWithDefaultProgram(path);
  }
  return OpenCode::NoOpener;
}

}  // namespace orvax
