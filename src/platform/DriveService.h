#pragma once
// The drives the shell offers: C: is the root file system, D: onwards the other real volumes
// (disks, removable media) in the order of their mount points. Pseudo file systems, images and
// second mounts of a device are no drives.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace orvax {

struct Drive {
  char letter;    // 'C' .. 'Z'
  QString root;   // the mount point: "/" for C:
  QString label;  // the volume's label; "" when it has none
};

// One mounted volume as the system reports it.
struct MountedVolume {
  QString mountPoint;  // octal escapes ("\040" for a space) are allowed
  QByteArray device;   // "/dev/sdb1"
  QByteArray type;     // "ext4", "tmpfs"
  QString label;
};

// The drives among `volumes`: C: for "/", always, then one drive per volume, in mount-point order,
// whose mount point (escapes decoded) `isFolder` accepts, whose device is a /dev node that neither
// the root nor an earlier drive uses, and whose type is a real file system. At most the letters up
// to Z.
std::vector<Drive> DrivesFromVolumes(std::vector<MountedVolume> volumes,
                                     const std::function<bool(const QString&)>& isFolder);

class DriveService {
 public:
  virtual ~DriveService() = default;
  // Asks the system anew at every call.
  virtual std::vector<Drive> Drives() const = 0;
};

// The volumes of QStorageInfo::mountedVolumes().
class LinuxDriveService : public DriveService {
 public:
  std::vector<Drive> Drives() const override;
};

}  // namespace orvax
