#pragma once
// What the system report tells about this machine: the system, the user's folders, the keyboard,
// the processors and the volumes behind the drives. Every query that fails answers an empty text
// or 0; nothing here throws or shows anything.

#include <QString>
#include <QtGlobal>

namespace orvax {

struct SystemFacts {
  QString osName;         // PRETTY_NAME of os-release
  QString kernelRelease;  // uname's release: "6.1.0-18-amd64"
  QString kernelBuild;    // uname's version string: "#1 SMP PREEMPT_DYNAMIC Debian ..."
  QString userName;
  QString homeDir;    // each folder ends in "/"
  QString systemDir;  // "/usr/"
  QString tempDir;
  QString keyboardModel;  // the X keyboard model ("pc105"); "" without an X display
  int functionKeys = 0;   // keys the keymap binds to F1, F2, ...
  QString hostName;
  int processorCount = 0;
  quint64 affinityMask = 0;  // the processors this process may run on, one bit each from processor 0
  QString processorModel;    // "model name" of /proc/cpuinfo
};

enum class DriveKind { Other, Removable, Fixed, Optical, Ram, Network };

struct VolumeFacts {
  DriveKind kind = DriveKind::Other;
  quint64 totalBytes = 0;
  quint64 freeBytes = 0;  // free to the user, as statvfs's available blocks
  QString label;          // "" when the volume has none
  QString uuid;           // the file system's id as the system writes it; "" when unknown
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // Asks the system anew at every call.
  virtual SystemFacts System() const = 0;
  // The volume mounted at `mountPoint`; zero sizes when it cannot be queried.
  virtual VolumeFacts Volume(const QString& mountPoint) const = 0;
};

// The kind of a volume from its device node and file system type, and the removable flag of the
// device's disk in sysfs.
DriveKind DriveKindOf(const QByteArray& device, const QByteArray& fileSystem, bool removable);

// uname, os-release, getpwuid, gethostname, sysconf, sched_getaffinity, /proc/cpuinfo, the X
// keyboard of $DISPLAY; statvfs, sysfs, /dev/disk/by-label and by-uuid for volumes.
class LinuxSystemInfo : public SystemInfo {
 public:
  SystemFacts System() const override;
  VolumeFacts Volume(const QString& mountPoint) const override;
};

}  // namespace orvax
