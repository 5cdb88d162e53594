// The system's facts on this machine, and the kind of a volume from its device and file system.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/SystemInfo.h"
#include "support/QtPrinters.h"
#include "support/ScopedEnv.h"

namespace orvax {
namespace {

TEST(SystemInfo, DriveKindsFromDeviceAndFileSystem) {
  const struct {
    const char* device;
    const char* fileSystem;
    bool removable;
    DriveKind kind;
  } cases[] = {
      {"/dev/sda1", "ext4", false, DriveKind::Fixed},        {"/dev/sdb1", "vfat", true, DriveKind::Removable},
      {"/dev/sr0", "iso9660", true, DriveKind::Optical},     {"/dev/loop3", "udf", false, DriveKind::Optical},
      {"/dev/zram0", "ext2", false, DriveKind::Ram},         {"/dev/ram1", "ext2", false, DriveKind::Ram},
      {"server:/export", "nfs4", false, DriveKind::Network}, {"//server/share", "cifs", false, DriveKind::Network},
      {"overlay", "overlay", false, DriveKind::Other}};
  // Removable gives Removable only for a plain disk. sr0, and a loop device holding udf, are
  // Optical; zram and ram devices are Ram; nfs4 and cifs are Network by file system; overlay is
  // Other.
  for (const auto& c : cases) EXPECT_EQ(DriveKindOf(c.device, c.fileSystem, c.removable), c.kind) << c.device;
}

TEST(SystemInfo, ThisMachinesFactsAreComplete) {
  // DISPLAY names no running server, so the keyboard facts come out empty and no function keys are
  // counted.
  testing::ScopedEnv noDisplay("DISPLAY", ":orvax-none");
  const SystemFacts facts = LinuxSystemInfo().System();
  EXPECT_FALSE(facts.kernelRelease.isEmpty());
  EXPECT_TRUE(facts.kernelBuild.startsWith('#')) << facts.kernelBuild.toStdString();
  EXPECT_FALSE(facts.userName.isEmpty());
  EXPECT_TRUE(facts.homeDir.endsWith('/')) << facts.homeDir.toStdString();
  EXPECT_EQ(facts.systemDir, "/usr/");
  EXPECT_TRUE(facts.tempDir.endsWith('/')) << facts.tempDir.toStdString();
  EXPECT_EQ(facts.keyboardModel, "") << "no display, no keyboard";
  EXPECT_EQ(facts.functionKeys, 0);
  EXPECT_FALSE(facts.hostName.isEmpty());
  EXPECT_GT(facts.processorCount, 0);
  // The process runs on at least one processor, so at least one bit of the mask is set.
  EXPECT_NE(facts.affinityMask, 0u);
  std::ifstream cpuinfo("/proc/cpuinfo");
  const std::string processors((std::istreambuf_iterator<char>(cpuinfo)), {});
  // /proc/cpuinfo has no model name line on some architectures, so the model is checked only where
  // the file has one.
  if (processors.find("model name") != std::string::npos) {
    EXPECT_FALSE(facts.processorModel.isEmpty()) << "read from a file that reports no size";
  }
}

TEST(SystemInfo, TheRootVolumeHasASizeAndAMissingOneNone) {
  const VolumeFacts root = LinuxSystemInfo().Volume("/");
  EXPECT_GT(root.totalBytes, 0u);
  EXPECT_LE(root.freeBytes, root.totalBytes);
  // A path that is not mounted gives zero sizes rather than an error.
  const VolumeFacts missing = LinuxSystemInfo().Volume("/orvax/no/such/mount");
  EXPECT_EQ(missing.totalBytes, 0u);
  EXPECT_EQ(missing.freeBytes, 0u);
}

}  // namespace
}  // namespace orvax
