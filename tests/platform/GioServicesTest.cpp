// The GIO library loaded at run time: beside the program it does the work; missing, every request
// answers a failure rather than success.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/DocumentOpener.h"
#include "platform/GioServices.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::TempDir;

TEST(PluginGioServices, TheLibraryBesideTheProgramDoesTheWork) {
  TempDir dir;
  dir.Write("a.txt", "a");
  QDir().mkpath(dir.Path("dst"));
  PluginGioServices beside(QStringLiteral(ORVAX_GIO_PLUGIN_DIR));
  const std::unique_ptr<FileTransfer> transfer = beside.MakeTransfer({});
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->TransferFile(Transfer::Copy, dir.Path("a.txt"), dir.Path("dst")), FileCode::Done);
  EXPECT_EQ(dir.Read("dst/a.txt"), "a");
}

TEST(PluginGioServices, WithoutTheLibraryNothingIsDone) {
  TempDir dir;
  dir.Write("a.txt", "a");
  PluginGioServices missing(dir.Path(""));
  EXPECT_EQ(missing.MakeTransfer({}), nullptr);
  EXPECT_EQ(missing.LaunchEntry(dir.Path("a.txt")), OpenCode::NoOpener);
  EXPECT_EQ(missing.OpenWithDefaultProgram(dir.Path("a.txt")), OpenCode::NoOpener);
}

}  // namespace
}  // namespace orvax
