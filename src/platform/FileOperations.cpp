/*
 * Turns a failed FileResult into the sentence the shell shows. Sentence picks the wording by code
 * and names the file by its last path part, with line breaks shown as "⏎". Codes without their own
 * wording get the task's general failure, unless the path is a special file. FileFailureMessage
 * appends the numeric code.
 */
#include "platform/FileOperations.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "platform/FolderListing.h"

namespace orvax {

namespace {

// A pipe, socket or device has no contents to copy.
bool IsSpecialFile(const QString& path) {
  // lstat does not follow links, so a link to a pipe counts as no special file; a path that cannot
  // be stat'd counts as none either.
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) &&
         !S_ISLNK(st.st_mode);
}

QString Failed(FileTask task, const QString& name) {
  switch (task) {
    case FileTask::Copy:
      return QStringLiteral("\"%1\" could not be copied").arg(name);
    case FileTask::Move:
      return QStringLiteral("\"%1\" could not be moved").arg(name);
    case FileTask::Link:
      return QStringLiteral("No link to \"%1\" could be made").arg(name);
    case FileTask::Trash:
      return QStringLiteral("\"%1\" could not be moved to the trash").arg(name);
    case FileTask::Open:
      return QStringLiteral("No program is set to open \"%1\"").arg(name);
  }
  // Reached only for a value outside the enum: an empty text.
  return {};
}

QString Cancelled(FileTask task) {
  switch (task) {
    case FileTask::Copy:
      return QStringLiteral("The copy was cancelled");
    case FileTask::Move:
      return QStringLiteral("The move was cancelled");
    case FileTask::Link:
      return QStringLiteral("The link was cancelled");
    case FileTask::Trash:
      return QStringLiteral("Moving to the trash was cancelled");
    case FileTask::Open:
      return QStringLiteral("The opening was cancelled");
  }
  return {};
}

QString Sentence(FileTask task, const FileResult& result) {
  // A path whose last part is empty, such as "/" or "a/b/", is shown whole.
  const QString name =
      ShownName(QFileInfo(result.file).fileName().isEmpty() ? result.file : QFileInfo(result.file).fileName());
  switch (result.code) {
    case FileCode::FileMissing:
      return QStringLiteral("\"%1\" cannot be found").arg(name);
    case FileCode::FolderMissing:
      return QStringLiteral("The folder for \"%1\" cannot be found").arg(name);
    case FileCode::NoPermission:
      return QStringLiteral("Access to \"%1\" is denied").arg(name);
    case FileCode::NameTaken:
      return QStringLiteral("\"%1\" exists already and cannot be replaced").arg(name);
    case FileCode::DiskFull:
      return QStringLiteral("Not enough space on the destination for \"%1\"").arg(name);
    case FileCode::IntoItself:
      return QStringLiteral("A folder cannot go onto itself or into a folder inside it: \"%1\"").arg(name);
    case FileCode::Cancelled:
      return Cancelled(task);
    default:
      // Covers Failed (31) and any unlisted code: with a FIFO at result.file, code 31 gives the
      // pipe sentence whatever the task.
      if (IsSpecialFile(result.file)) return QStringLiteral("Cannot copy a pipe, socket or device: \"%1\"").arg(name);
      return Failed(task, name);
  }
}

}  // namespace

QString FileFailureMessage(FileTask task, const FileResult& result) {
  // For DiskFull on "/tmp/big.iso": "Not enough space on the destination for "big.iso" (112)".
  return QStringLiteral("%1 (%2)").arg(Sentence(task, result)).arg(result.code);
}

}  // namespace orvax
