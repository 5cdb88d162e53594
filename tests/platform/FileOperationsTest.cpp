/*
 * Check the one-line failure texts: each joins what went wrong for the task, the file's last name
 * part and the code in brackets. The second test builds a real copy that GioFileTransfer fails on
 * a pipe, then reads the path it reports.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "platform/FileOperations.h"
#include "plugins/gio/GioFileTransfer.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::TempDir;

TEST(FileFailureMessage, SaysWhatWentWrongWithWhichFileAndGivesTheCode) {
  const QString file = QStringLiteral("/very/long/path/to/big.iso");
  // The same code can read differently by task, e.g. Failed for Copy, Trash and Open, and
  // Cancelled names no file.
  const struct {
    FileTask task;
    int code;
    const char* message;
  } cases[] = {
      {FileTask::Copy, FileCode::FileMissing, "\"big.iso\" cannot be found (2)"},
      {FileTask::Move, FileCode::FolderMissing, "The folder for \"big.iso\" cannot be found (3)"},
      {FileTask::Trash, FileCode::NoPermission, "Access to \"big.iso\" is denied (5)"},
      {FileTask::Copy, FileCode::Failed, "\"big.iso\" could not be copied (31)"},
      {FileTask::Trash, FileCode::Failed, "\"big.iso\" could not be moved to the trash (31)"},
      {FileTask::Link, FileCode::NameTaken, "\"big.iso\" exists already and cannot be replaced (80)"},
      {FileTask::Copy, FileCode::DiskFull, "Not enough space on the destination for \"big.iso\" (112)"},
      {FileTask::Move, FileCode::IntoItself,
       "A folder cannot go onto itself or into a folder inside it: \"big.iso\" (113)"},
      {FileTask::Copy, FileCode::Cancelled, "The copy was cancelled (1223)"},
      {FileTask::Trash, FileCode::Cancelled, "Moving to the trash was cancelled (1223)"},
      {FileTask::Open, FileCode::Failed, "No program is set to open \"big.iso\" (31)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFailureMessage(c.task, {c.code, file}), c.message) << c.code;
}

// A pipe inside a copied folder fails the copy, and the message names the pipe, not the folder.
TEST(FileFailureMessage, NamesThePipeThatCouldNotBeCopied) {
  TempDir dir;
  QDir().mkpath(dir.Path("src/f"));
  QDir().mkpath(dir.Path("dst"));
  dir.Write("src/f/a.txt", "a");
  ASSERT_EQ(::mkfifo(dir.Local("src/f/queue").c_str(), 0600), 0);
  GioFileTransfer transfer({});
  // FailedPath reports the entry that stopped the copy, which here lies inside the folder that was
  // asked for.
  const int code = transfer.TransferFile(Transfer::Copy, dir.Path("src/f"), dir.Path("dst"));
  EXPECT_EQ(FileFailureMessage(FileTask::Copy, {code, transfer.FailedPath()}),
            "Cannot copy a pipe, socket or device: \"queue\" (31)");
  // The failed copy leaves no partial folder behind.
  EXPECT_FALSE(dir.Exists("dst/f"));
}

}  // namespace
}  // namespace orvax
