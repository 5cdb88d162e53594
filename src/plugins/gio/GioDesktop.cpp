#include "plugins/gio/GioDesktop.h"

// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <gio/gdesktopappinfo.h>
#define signals Q_SIGNALS

#include <QFile>

#include "platform/DocumentOpener.h"
#include "plugins/gio/GioFileTransfer.h"

namespace orvax {

std::unique_ptr<FileTransfer> GioDesktop::MakeTransfer(ReplaceQuestion ask) {
  return std::make_unique<GioFileTransfer>(std::move(ask));
}

int GioDesktop::LaunchEntry(const QString& path) {
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
  if (!info) return OpenCode::NoOpener;
  const bool started = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, nullptr);
  g_object_unref(info);
  return started ? OpenCode::Done : OpenCode::NoOpener;
}

// Asked here rather than through a helper started on its own, so that "nothing opens this" comes
// back as an answer instead of a line on standard error.
int GioDesktop::OpenWithDefaultProgram(const QString& path) {
  g_autoptr(GFile) file = g_file_new_for_path(QFile::encodeName(path).constData());
  g_autoptr(GFileInfo) info =
      g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
  const char* type = info ? g_file_info_get_content_type(info) : nullptr;
  g_autoptr(GAppInfo) program = type ? g_app_info_get_default_for_type(type, FALSE) : nullptr;
  if (!program) return OpenCode::NoOpener;
  GList files{file, nullptr, nullptr};
  return g_app_info_launch(program, &files, nullptr, nullptr) ? OpenCode::Done : OpenCode::NoOpener;
}

}  // namespace orvax
