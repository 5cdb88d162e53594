#include "platform/SystemInfo.h"

#include <pwd.h>
#include <sched.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <memory>

#include "platform/DesktopWindow.h"

// Xlib's macros (None, Status, Bool, ...) would break the Qt headers: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace orvax {
namespace {

QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

// The lines of a file. Files of /proc report a size of 0: they are read until the end, whatever their size says.
QList<QByteArray> FileLines(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().split('\n');
}

// The value of `key` in a file of KEY=value lines, one pair of quotes removed.
QString KeyValue(const QString& file, const QByteArray& key) {
  for (QByteArray line : FileLines(file)) {
    line = line.trimmed();
    if (!line.startsWith(key + '=')) continue;
    QByteArray value = line.mid(key.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
  }
  return {};
}

QString OsName() {
  const QString name = KeyValue(QStringLiteral("/etc/os-release"), "PRETTY_NAME");
  return name.isEmpty() ? KeyValue(QStringLiteral("/usr/lib/os-release"), "PRETTY_NAME") : name;
}

QString ProcessorModel() {
  for (const QByteArray& line : FileLines(QStringLiteral("/proc/cpuinfo"))) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed() == "model name")
      return QString::fromUtf8(line.mid(colon + 1).trimmed());
  }
  return {};
}

quint64 AffinityMask() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  quint64 mask = 0;
  for (int cpu = 0; cpu < 64; ++cpu)
    if (CPU_ISSET(cpu, &set)) mask |= quint64(1) << cpu;
  return mask;
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The model of the server's keyboard rules: the second of the NUL-separated names on the root window.
QString KeyboardModel(Display* display) {
  const Atom names = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (names == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), names, 0, 1024, False, XA_STRING, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr)
    return {};
  const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count)).split('\0');
  XFree(data);
  return parts.size() > 1 ? QString::fromLatin1(parts[1]) : QString();
}

// The distinct function-key symbols on the first level of any key.
int FunctionKeys(Display* display) {
  int first = 0, last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perKey = 0;
  KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perKey);
  if (map == nullptr) return 0;
  QSet<KeySym> keys;
  for (int code = 0; code <= last - first && perKey > 0; ++code) {
    const KeySym sym = map[code * perKey];
    if (sym >= XK_F1 && sym <= XK_F35) keys.insert(sym);
  }
  XFree(map);
  return int(keys.size());
}

// The disk a partition belongs to: sysfs lists partitions inside their disk's folder.
bool RemovableDevice(const QByteArray& device) {
  if (!device.startsWith("/dev/")) return false;
  const QString block =
      QFileInfo(QStringLiteral("/sys/class/block/") + QString::fromLocal8Bit(device.mid(5))).canonicalFilePath();
  if (block.isEmpty()) return false;
  for (const QString& folder : {block, QFileInfo(block).path()}) {
    QFile flag(folder + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
  }
  return false;
}

// The name of the /dev/disk/by-KIND entry that links to `device`; "" when none does.
QString DiskLinkName(const char* kind, const QByteArray& device) {
  const QString node = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
  if (node.isEmpty()) return {};
  const QDir links(QStringLiteral("/dev/disk/by-") + QLatin1String(kind));
  for (const QFileInfo& link : links.entryInfoList(QDir::Files | QDir::System)) {
    if (link.canonicalFilePath() == node) return link.fileName();
  }
  return {};
}

// udev writes a blank in a label as "\x20".
QString DecodeLabel(const QString& name) {
  QByteArray out;
  const QByteArray in = name.toUtf8();
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x') {
      bool ok = false;
      const int code = in.mid(i + 2, 2).toInt(&ok, 16);
      if (ok) {
        out += char(code);
        i += 3;
        continue;
      }
    }
    out += in[i];
  }
  return QString::fromUtf8(out);
}

}  // namespace

DriveKind DriveKindOf(const QByteArray& device, const QByteArray& fileSystem, bool removable) {
  static const QSet<QByteArray> kNetwork{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "ceph"};
  static const QSet<QByteArray> kOptical{"iso9660", "udf"};
  if (kNetwork.contains(fileSystem)) return DriveKind::Network;
  if (device.startsWith("/dev/sr") || device.startsWith("/dev/cdrom") || kOptical.contains(fileSystem))
    return DriveKind::Optical;
  if (device.startsWith("/dev/ram") || device.startsWith("/dev/zram")) return DriveKind::Ram;
  if (removable) return DriveKind::Removable;
  return device.startsWith("/dev/") ? DriveKind::Fixed : DriveKind::Other;
}

SystemFacts LinuxSystemInfo::System() const {
  SystemFacts facts;
  facts.osName = OsName();
  utsname names{};
  if (uname(&names) == 0) {
    facts.kernelRelease = QString::fromLocal8Bit(names.release);
    facts.kernelBuild = QString::fromLocal8Bit(names.version);
  }
  if (const passwd* user = getpwuid(geteuid())) {
    facts.userName = QString::fromLocal8Bit(user->pw_name);
    facts.homeDir = WithSlash(QString::fromLocal8Bit(user->pw_dir));
  }
  facts.systemDir = QStringLiteral("/usr/");
  facts.tempDir = WithSlash(QDir::tempPath());
  // On Wayland the X server of $DISPLAY, when there is one, is a stand-in for older programs,
  // not the keyboard the shell hears.
  if (const std::unique_ptr<Display, DisplayCloser> display{OnX11() ? XOpenDisplay(nullptr) : nullptr}) {
    facts.keyboardModel = KeyboardModel(display.get());
    facts.functionKeys = FunctionKeys(display.get());
  }
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) facts.hostName = QString::fromLocal8Bit(host);
  facts.processorCount = int(std::max(0L, sysconf(_SC_NPROCESSORS_ONLN)));
  facts.affinityMask = AffinityMask();
  facts.processorModel = ProcessorModel();
  return facts;
}

VolumeFacts LinuxSystemInfo::Volume(const QString& mountPoint) const {
  VolumeFacts facts;
  const QStorageInfo storage(mountPoint);
  const QByteArray device = storage.device();
  facts.kind = DriveKindOf(device, storage.fileSystemType(), RemovableDevice(device));
  struct statvfs sizes {};
  if (statvfs(QFile::encodeName(mountPoint).constData(), &sizes) != 0) return facts;
  facts.totalBytes = quint64(sizes.f_blocks) * sizes.f_frsize;
  facts.freeBytes = quint64(sizes.f_bavail) * sizes.f_frsize;
  facts.label = DecodeLabel(DiskLinkName("label", device));
  facts.uuid = DiskLinkName("uuid", device);
  return facts;
}

}  // namespace orvax
