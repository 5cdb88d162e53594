#include "platform/DesktopLauncher.h"

// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <glib.h>
#define signals Q_SIGNALS
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvax {

namespace {

// A desktop entry is a few lines; anything far larger is no launcher worth reading whole.
constexpr qint64 kLargestEntry = 64 * 1024;

// The name first: listings ask this of every file, and only launchers are looked at on disk.
bool IsLauncherFile(const QFileInfo& info) {
  return info.fileName().endsWith(QLatin1String(".desktop")) && info.isFile();
}

bool InApplicationsFolder(const QFileInfo& info) {
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  if (folder.isEmpty()) return false;
  for (const QString& applications : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    const QString real = QFileInfo(applications).canonicalFilePath();
    if (!real.isEmpty() && (folder == real || folder.startsWith(real + '/'))) return true;
  }
  return false;
}

QString LocaleString(GKeyFile* entry, const char* key) {
  g_autofree char* value = g_key_file_get_locale_string(entry, G_KEY_FILE_DESKTOP_GROUP, key, nullptr, nullptr);
  return value ? QString::fromUtf8(value).trimmed() : QString();
}

}  // namespace

bool IsTrustedLauncher(const QString& path) {
  const QFileInfo info(path);
  if (!IsLauncherFile(info)) return false;
  return ::access(QFile::encodeName(path).constData(), X_OK) == 0 || InApplicationsFolder(info);
}

std::optional<LauncherLook> ReadLauncherLook(const QString& path) {
  const QFileInfo info(path);
  if (!IsLauncherFile(info) || info.size() > kLargestEntry) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kLargestEntry);
  g_autoptr(GKeyFile) entry = g_key_file_new();
  if (!g_key_file_load_from_data(entry, bytes.constData(), static_cast<gsize>(bytes.size()), G_KEY_FILE_NONE, nullptr))
    return std::nullopt;
  LauncherLook look{LocaleString(entry, G_KEY_FILE_DESKTOP_KEY_NAME), LocaleString(entry, G_KEY_FILE_DESKTOP_KEY_ICON)};
  if (look.name.isEmpty()) return std::nullopt;
  return look;
}

}  // namespace orvax
