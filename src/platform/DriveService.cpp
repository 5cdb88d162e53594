/*
 * DrivesFromVolumes turns a list of mounted volumes into drive letters using only its inputs.
 * LinuxDriveService feeds it the system's volumes and a real folder check, so other callers can
 * pass their own volumes and predicate. The root is handled first, and its devices are recorded so
 * that later mounts of them are skipped.
 */
#include "platform/DriveService.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace orvax {

namespace {

// Kernel and memory file systems, and read-only images that packages mount.
bool IsPseudoOrImage(const QByteArray& type) {
  static const QSet<QByteArray> kTypes{
      "tmpfs",   "devtmpfs",  "ramfs",         "overlay",     "squashfs",    "proc",       "sysfs",    "cgroup",
      "cgroup2", "devpts",    "mqueue",        "debugfs",     "tracefs",     "securityfs", "pstore",   "bpf",
      "autofs",  "configfs",  "fusectl",       "hugetlbfs",   "binfmt_misc", "nsfs",       "efivarfs", "rpc_pipefs",
      "nfsd",    "selinuxfs", "fuse.snapfuse", "fuse.portal", "erofs",       "none"};
  return kTypes.contains(type);
}

// The mount tables write a space as "\040", a tab as "\011", a backslash as "\134".
QString DecodeMountPoint(const QString& mangled) {
  QString out;
  for (qsizetype i = 0; i < mangled.size(); ++i) {
    // Holds up to three characters after the current one; near the end it is shorter, and a
    // backslash there is copied as is.
    const QStringView rest = QStringView(mangled).mid(i + 1, 3);
    const bool octal = mangled[i] == '\\' && rest.size() == 3 &&
                       std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= '0' && c <= '7'; });
    if (!octal) {
      out += mangled[i];
      continue;
    }
    // "\040" reads as octal 32, a space, so "/media/My\040Disk" becomes "/media/My Disk".
    out += QChar(rest.toString().toInt(nullptr, 8));
    i += 3;
  }
  return out;
}

}  // namespace

std::vector<Drive> DrivesFromVolumes(std::vector<MountedVolume> volumes,
                                     const std::function<bool(const QString&)>& isFolder) {
  for (auto& v : volumes) v.mountPoint = DecodeMountPoint(v.mountPoint);
  // The stable sort keeps the system's order among equal mount points, so the first reported mount
  // at a point is the one looked at first.
  std::stable_sort(volumes.begin(), volumes.end(),
                   [](const MountedVolume& a, const MountedVolume& b) { return a.mountPoint < b.mountPoint; });

  // C: comes first even when no volume reports "/"; its label then stays empty.
  std::vector<Drive> drives{{'C', QStringLiteral("/"), QString()}};
  QSet<QByteArray> devices;
  for (const auto& v : volumes) {
    // Every volume at "/" is taken: the last one's label wins, and all of their devices are
    // recorded so a second mount of the root device elsewhere is no drive.
    if (v.mountPoint != QLatin1String("/")) continue;
    drives[0].label = v.label;
    devices.insert(v.device);
  }
  for (const auto& v : volumes) {
    // Stops once Z is given, which allows 24 drives from C: to Z: at most.
    if (drives.back().letter == 'Z') break;
    if (v.mountPoint == QLatin1String("/") || !v.device.startsWith("/dev/") || devices.contains(v.device) ||
        IsPseudoOrImage(v.type) || !isFolder(v.mountPoint))
      continue;
    devices.insert(v.device);
    // Each letter follows the last one given, so letters stay consecutive however many volumes are
    // skipped.
    drives.push_back({char(drives.back().letter + 1), v.mountPoint, v.label});
  }
  return drives;
}

std::vector<Drive> LinuxDriveService::Drives() const {
  std::vector<MountedVolume> volumes;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    volumes.push_back({s.rootPath(), s.device(), s.fileSystemType(), s.name()});
  return DrivesFromVolumes(std::move(volumes), [](const QString& path) { return QFileInfo(path).isDir(); });
}

}  // namespace orvax
