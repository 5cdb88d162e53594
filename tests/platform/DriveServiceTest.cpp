/*
 * Turn a list of mounted volumes into drive letters: C is always the root, pseudo and image file
 * systems are dropped, each device yields one drive at its first mount point in path order, mount
 * points that are not folders are skipped, and letters end at Z. The folder check is passed in, so
 * these cases need no real mounts. The last test reads the real system.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "platform/DriveService.h"

namespace orvax {
namespace {

struct DriveCase {
  const char* name;
  std::vector<MountedVolume> volumes;
  QSet<QString> folders;  // the mount points that are folders
  QString drives;         // "C:/ D:/mnt/data[LABEL]"
};

// Writes each drive as letter, colon, root and a bracketed label if it has one, e.g. 'D',
// "/mnt/b", "DATA" gives "D:/mnt/b[DATA]".
QString Describe(const std::vector<Drive>& drives) {
  QStringList parts;
  for (const Drive& d : drives)
    parts << QStringLiteral("%1:%2%3").arg(QChar(d.letter), d.root, d.label.isEmpty() ? "" : "[" + d.label + "]");
  return parts.join(' ');
}

TEST(DriveFilter, KeepsRealVolumesOnePerDeviceInMountPointOrder) {
  // "/mnt/gone" is missing here on purpose, so that mount point is not a folder.
  const QSet<QString> mnt{"/mnt/a", "/mnt/b", "/media/My Disk", "/home"};
  // The mount table's \040 turns into a space; a bind-mounted file is dropped before devices are
  // compared, so /mnt/b still counts; of /mnt/a and /mnt/b on one device, /mnt/a wins by order.
  const DriveCase cases[] = {
      {"overlay root", {{"/", "overlay", "overlay", ""}}, {}, "C:/"},
      {"root label", {{"/", "/dev/sda1", "ext4", "system"}}, {}, "C:/[system]"},
      {"second disk",
       {{"/", "/dev/sda1", "ext4", ""}, {"/mnt/b", "/dev/sdb1", "ext4", "DATA"}},
       mnt,
       "C:/ D:/mnt/b[DATA]"},
      {"mount-point order",
       {{"/mnt/b", "/dev/sdc1", "ext4", ""}, {"/mnt/a", "/dev/sdb1", "xfs", ""}},
       mnt,
       "C:/ D:/mnt/a E:/mnt/b"},
      {"escaped space", {{"/media/My\\040Disk", "/dev/sdc1", "vfat", "STICK"}}, mnt, "C:/ D:/media/My Disk[STICK]"},
      {"tmpfs", {{"/mnt/a", "tmpfs", "tmpfs", ""}}, mnt, "C:/"},
      {"tmpfs with a /dev name", {{"/mnt/a", "/dev/shm", "tmpfs", ""}}, mnt, "C:/"},
      {"squashfs image", {{"/mnt/a", "/dev/loop0", "squashfs", ""}}, mnt, "C:/"},
      {"proc and cgroup", {{"/proc", "proc", "proc", ""}, {"/sys/fs/cgroup", "cgroup2", "cgroup2", ""}}, {}, "C:/"},
      {"bind-mounted file",
       {{"/etc/hosts", "/dev/sdb1", "ext4", ""}, {"/mnt/b", "/dev/sdb1", "ext4", ""}},
       mnt,
       "C:/ D:/mnt/b"},
      {"one device twice",
       {{"/mnt/b", "/dev/sdb1", "ext4", ""}, {"/mnt/a", "/dev/sdb1", "ext4", ""}},
       mnt,
       "C:/ D:/mnt/a"},
      {"root device again", {{"/", "/dev/sda1", "ext4", ""}, {"/home", "/dev/sda1", "ext4", ""}}, mnt, "C:/"},
      {"mount point gone", {{"/mnt/gone", "/dev/sdb1", "ext4", ""}}, mnt, "C:/"},
  };
  for (const auto& c : cases) {
    // Answers from the case's folder set in place of the file system.
    const auto isFolder = [&](const QString& path) { return c.folders.contains(path); };
    EXPECT_EQ(Describe(DrivesFromVolumes(c.volumes, isFolder)), c.drives) << c.name;
  }
}

TEST(DriveFilter, StopsAtZ) {
  std::vector<MountedVolume> volumes;
  // Two-digit mount points keep text order equal to number order, and each volume gets a device of
  // its own.
  for (int i = 0; i < 30; ++i)
    volumes.push_back(
        {QStringLiteral("/mnt/%1").arg(i, 2, 10, QChar('0')), QByteArray("/dev/sd") + char('a' + i), "ext4", ""});
  const auto drives = DrivesFromVolumes(volumes, [](const QString&) { return true; });
  // Without a root volume C is still the root, so D to Z take 23 of the 30 volumes, 24 drives in
  // all.
  ASSERT_EQ(drives.size(), 24u);
  EXPECT_EQ(drives.back().letter, 'Z');
}

TEST(DriveFilter, TheRealSystemHasItsRootAsC) {
  const auto drives = LinuxDriveService().Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0].letter, 'C');
  EXPECT_EQ(drives[0].root, "/");
}

}  // namespace
}  // namespace orvax
