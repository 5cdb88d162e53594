#include "platform/DocumentOpener.h"

// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <gio/gdesktopappinfo.h>
#define signals Q_SIGNALS
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/DesktopLauncher.h"

namespace orvax {

namespace {

bool StartsLikeProgram(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  return head ==
             "\x7f"
             "ELF" ||
         head.startsWith("#!");
}

int Launch(const QString& path) {
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
  if (!info) return OpenCode::NoOpener;
  const bool started = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, nullptr);
  g_object_unref(info);
  return started ? OpenCode::Done : OpenCode::NoOpener;
}

// The program the desktop's associations choose for the file's type. Asked here rather than
// through a helper started on its own, so that "nothing opens this" comes back as an answer
// instead of a line on standard error.
int OpenWithDefaultProgram(const QString& path) {
  g_autoptr(GFile) file = g_file_new_for_path(QFile::encodeName(path).constData());
  g_autoptr(GFileInfo) info =
      g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
  const char* type = info ? g_file_info_get_content_type(info) : nullptr;
  g_autoptr(GAppInfo) program = type ? g_app_info_get_default_for_type(type, FALSE) : nullptr;
  if (!program) return OpenCode::NoOpener;
  GList files{file, nullptr, nullptr};
  return g_app_info_launch(program, &files, nullptr, nullptr) ? OpenCode::Done : OpenCode::NoOpener;
}

}  // namespace

OpenPlan PlanOpening(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())  // a broken link too
    return {QFileInfo(info.absolutePath()).isDir() ? OpenCode::FileMissing : OpenCode::FolderMissing,
            DocumentKind::Document};
  const QByteArray local = QFile::encodeName(path);
  if (::access(local.constData(), R_OK) != 0) return {OpenCode::NoPermission, DocumentKind::Document};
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
      return QProcess::startDetached(path, {}, QStringLiteral("/")) ? OpenCode::Done : OpenCode::NoOpener;
    case DocumentKind::Launcher:
      return Launch(path);
    case DocumentKind::Document:
      return OpenWithDefaultProgram(path);
  }
  return OpenCode::NoOpener;
}

}  // namespace orvax
