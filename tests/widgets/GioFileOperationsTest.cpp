#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "plugins/gio/GioDesktop.h"
#include "support/TempDir.h"
#include "widgets/GioFileOperations.h"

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
  GioDesktop gio;
  GioFileOperations files(gio, nullptr, [&](const QString&) {
    askedOn.push_back(QThread::currentThread());
    return ReplaceAnswer::Replace;
  });
  EXPECT_EQ(files.TransferFile(Transfer::Move, dir.Path("src/f"), dir.Path("dst")).code, FileCode::Done);
  EXPECT_EQ(askedOn, std::vector<QThread*>{QThread::currentThread()});
  EXPECT_EQ(dir.Read("dst/f/a.txt"), "new");
  EXPECT_EQ(dir.Read("dst/f/b.txt"), "b");
  EXPECT_FALSE(dir.Exists("src/f"));
}

// However long the user takes over the replace question, the progress window does not come up over
// it to take its input: the question stays the window that is answered, and its answer counts.
TEST(GioFileOperations, TheProgressWindowWaitsWhileTheReplaceQuestionIsOpen) {
  TempDir dir;
  QDir().mkpath(dir.Path("src"));
  QDir().mkpath(dir.Path("dst"));
  dir.Write("src/a.txt", "new");
  dir.Write("dst/a.txt", "old");
  GioDesktop gio;
  GioFileOperations files(gio, nullptr, {}, std::chrono::milliseconds(20));
  bool progressShown = false;
  bool questionOnTop = true;
  QElapsedTimer questionOpen;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QMessageBox* question = nullptr;
    bool progressVisible = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      progressVisible = progressVisible || qobject_cast<QProgressDialog*>(window);
      if (auto* box = qobject_cast<QMessageBox*>(window)) question = box;
    }
    if (!question) return;
    progressShown = progressShown || progressVisible;
    if (!questionOpen.isValid()) questionOpen.start();
    questionOnTop = questionOnTop && QApplication::activeModalWidget() == question;
    if (questionOpen.elapsed() < 300) return;  // the user thinks it over
    for (QAbstractButton* button : question->buttons()) {
      if (button->text() == "Replace") button->click();
    }
  });
  user.start(10);
  EXPECT_EQ(files.TransferFile(Transfer::Copy, dir.Path("src/a.txt"), dir.Path("dst")).code, FileCode::Done);
  EXPECT_TRUE(questionOpen.isValid());
  EXPECT_FALSE(progressShown);
  EXPECT_TRUE(questionOnTop);
  EXPECT_EQ(dir.Read("dst/a.txt"), "new");
}

// Without the GIO library, each operation fails naming the file it was asked about, and nothing on
// disk changes.
TEST(GioFileOperations, WithoutTheGioLibraryEachOperationFails) {
  TempDir dir;
  QDir().mkpath(dir.Path("dst"));
  dir.Write("a.txt", "a");
  PluginGioServices missing(dir.Path("dst"));
  GioFileOperations files(missing, nullptr);
  const QString source = dir.Path("a.txt");
  const FileResult expected{FileCode::Failed, source};
  for (const FileResult& result : {files.TransferFile(Transfer::Move, source, dir.Path("dst")),
                                   files.LinkFile(source, dir.Path("dst")), files.Trash({source})}) {
    EXPECT_EQ(result.code, expected.code);
    EXPECT_EQ(result.file, expected.file);
  }
  EXPECT_EQ(dir.Read("a.txt"), "a");
  EXPECT_TRUE(QDir(dir.Path("dst")).isEmpty());
}

}  // namespace
}  // namespace orvax
