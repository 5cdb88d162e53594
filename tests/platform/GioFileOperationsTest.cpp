/*
 * Moves a folder over one that already holds a.txt, so exactly one replace question arises. The
 * callback records the thread it runs on, and the test expects that to be the calling thread,
 * which here stands for the user-interface thread. After answering Replace, the merged folder must
 * hold both files and the source must be gone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QThread>

#include "platform/GioFileOperations.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::TempDir;

// The worker asks on the user-interface thread and waits for the answer.
TEST(GioFileOperations, AsksOnTheUserInterfaceThreadWhileTheWorkerWaits) {
  TempDir dir;
  QDir().mkpath(dir.Path("src/f"));
  QDir().mkpath(dir.Path("dst/f"));
  dir.Write("src/f/a.txt", "new");
  dir.Write("src/f/b.txt", "b");
  dir.Write("dst/f/a.txt", "old");
  std::vector<QThread*> askedOn;
  GioFileOperations files(nullptr, [&](const QString&) {
    askedOn.push_back(QThread::currentThread());
    return ReplaceAnswer::Replace;
  });
  EXPECT_EQ(files.TransferFile(Transfer::Move, dir.Path("src/f"), dir.Path("dst")), FileCode::Done);
  // Only a.txt exists on both sides, so the question is asked once, on the test's own thread.
  EXPECT_EQ(askedOn, std::vector<QThread*>{QThread::currentThread()});
  EXPECT_EQ(dir.Read("dst/f/a.txt"), "new");
  EXPECT_EQ(dir.Read("dst/f/b.txt"), "b");
  EXPECT_FALSE(dir.Exists("src/f"));
}

}  // namespace
}  // namespace orvax
