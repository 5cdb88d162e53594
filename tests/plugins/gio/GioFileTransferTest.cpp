/*
 * Tests the GIO-based copy, move, link and trash operations against real temporary folders. Each
 * transfer gets a callback that asks whether to replace a name; ScriptedAnswers feeds it a queue
 * of answers and records the names asked about, so a test can check both the result code and how
 * many questions came. The fixture's Run builds a fresh GioFileTransfer for each call from the
 * shared answers, so answers one call leaves unused carry over to the next. The cross-device moves
 * use a folder under /dev/shm and are skipped when that folder shares the test folder's file
 * system.
 */
#include "plugins/gio/GioFileTransfer.h"

// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>
// Restores Qt's signals macro for the Qt headers included after GIO.
#define signals Q_SIGNALS
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <fstream>

#include "support/Permissions.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// Answers the replace questions from a script, noting each name asked about.
struct ScriptedAnswers {
  std::vector<ReplaceAnswer> answers;
  QStringList asked;
  ReplaceQuestion Question() {
    return [this](const QString& existing) {
      asked << QFileInfo(existing).fileName();
      // Once the script runs out, every further question is answered Cancel.
      const ReplaceAnswer a = answers.empty() ? ReplaceAnswer::Cancel : answers.front();
      // The answers are used in order, each once.
      if (!answers.empty()) answers.erase(answers.begin());
      return a;
    };
  }
};

void Make(const TempDir& dir, const QString& name, const std::string& text = "x") {
  // The parent folders are made first, so a name with subfolders can be written in one call.
  QDir().mkpath(QFileInfo(dir.Path(name)).path());
  dir.Write(name, text);
}

class FileTransferTest : public ::testing::Test {
 protected:
  void Make(const QString& name, const std::string& text = "x") { orvax::Make(dir, name, text); }
  void Folder(const QString& name) { QDir().mkpath(dir.Path(name)); }
  int Run(Transfer t, const QString& source, const QString& folder) {
    // Both paths are made absolute under the test folder; the callback reads the fixture's
    // answers, so an assignment to answers before Run takes effect.
    return GioFileTransfer(answers.Question()).TransferFile(t, dir.Path(source), dir.Path(folder));
  }
  TempDir dir;
  ScriptedAnswers answers;
};

TEST_F(FileTransferTest, CopiesTreesWithLinksAsLinksAndNamesByteForByte) {
  Make("src/tree/a.txt", "alpha");
  // A relative link; the copy keeps it relative, so it points at the copied a.txt and not at the
  // source.
  QFile::link("a.txt", dir.Path("src/tree/link"));
  // The name is built as raw bytes, bypassing Qt's file name decoding.
  const std::string raw = dir.Local("src/tree/") + "caf\xe9.txt";  // Latin-1, not UTF-8
  std::ofstream(raw) << "raw";
  Folder("dst");

  EXPECT_EQ(Run(Transfer::Copy, "src/tree", "dst"), FileCode::Done);
  EXPECT_EQ(dir.Read("dst/tree/a.txt"), "alpha");
  EXPECT_EQ(QFileInfo(dir.Path("dst/tree/link")).symLinkTarget(), dir.Path("dst/tree/a.txt"));
  struct stat st;
  // lstat on the same raw bytes proves the name was copied byte for byte and not re-encoded.
  EXPECT_EQ(::lstat((dir.Local("dst/tree/") + "caf\xe9.txt").c_str(), &st), 0);
  EXPECT_TRUE(dir.Exists("src/tree/a.txt"));
}

TEST(FileTransfer, ANameTakenIsReplacedOnlyWhenTheUserSaysSo) {
  // The questions come in name order: 1.txt, then 2.txt; 3.txt is new.
  const struct {
    const char* name;
    std::vector<ReplaceAnswer> answers;
    int code;
    std::string first, second;  // dst/f/1.txt and dst/f/2.txt afterwards
    qsizetype asked;
  } cases[] = {
      {"replace, then skip", {ReplaceAnswer::Replace, ReplaceAnswer::Skip}, FileCode::Done, "new1", "old2", 2},
      {"replace all", {ReplaceAnswer::ReplaceAll}, FileCode::Done, "new1", "new2", 1},
      {"skip both", {ReplaceAnswer::Skip, ReplaceAnswer::Skip}, FileCode::Done, "old1", "old2", 2},
      {"cancel", {ReplaceAnswer::Cancel}, FileCode::Cancelled, "old1", "old2", 1},
      {"replace, then cancel", {ReplaceAnswer::Replace, ReplaceAnswer::Cancel}, FileCode::Cancelled, "new1", "old2", 2},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // 3.txt has no counterpart in dst, so it never brings up a question.
    for (const char* n : {"1", "2", "3"}) Make(dir, QStringLiteral("src/f/%1.txt").arg(n), std::string("new") + n);
    Make(dir, "dst/f/1.txt", "old1");
    Make(dir, "dst/f/2.txt", "old2");
    // A fresh script for each case; asked starts empty.
    ScriptedAnswers answers{c.answers, {}};
    EXPECT_EQ(GioFileTransfer(answers.Question()).TransferFile(Transfer::Copy, dir.Path("src/f"), dir.Path("dst")),
              c.code)
        << c.name;
    EXPECT_EQ(dir.Read("dst/f/1.txt"), c.first) << c.name;
    EXPECT_EQ(dir.Read("dst/f/2.txt"), c.second) << c.name;
    EXPECT_EQ(answers.asked.size(), c.asked) << c.name;
    // A cancel takes back what this copy made, and only that: the folder was there before.
    EXPECT_EQ(dir.Exists("dst/f/3.txt"), c.code == FileCode::Done) << c.name;
    EXPECT_TRUE(dir.Exists("dst/f")) << c.name;
  }
}

TEST_F(FileTransferTest, NeverOntoTheSourceNorIntoItsOwnSubtree) {
  Make("f/sub/a.txt");
  QFile::link(dir.Path("f/sub"), dir.Path("to-sub"));
  QFile::link(dir.Path("f"), dir.Path("to-f"));
  for (Transfer t : {Transfer::Copy, Transfer::Move}) {
    EXPECT_EQ(Run(t, "f/sub/a.txt", "f/sub"), FileCode::IntoItself);
    EXPECT_EQ(Run(t, "f", "f/sub"), FileCode::IntoItself);
    EXPECT_EQ(Run(t, "f", "f"), FileCode::IntoItself);
    // The same places reached through links.
    EXPECT_EQ(Run(t, "f", "to-sub"), FileCode::IntoItself);
    EXPECT_EQ(Run(t, "f", "to-f"), FileCode::IntoItself);
    EXPECT_EQ(Run(t, "to-f/sub", "to-f/sub"), FileCode::IntoItself);
  }
  // None of the refused calls wrote anything into the folder.
  EXPECT_EQ(QDir(dir.Path("f/sub")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"a.txt"});
  // The refusal comes before any replace question could be asked.
  EXPECT_TRUE(answers.asked.isEmpty());
  // A link to the folder is no folder: it may go into the folder it points at.
  EXPECT_EQ(Run(Transfer::Copy, "to-f", "f/sub"), FileCode::Done);
  // The copied link still points at f, not at a copy of its contents.
  EXPECT_EQ(QFileInfo(dir.Path("f/sub/to-f")).symLinkTarget(), dir.Path("f"));
}

TEST_F(FileTransferTest, MissingSourceOrDestinationFolder) {
  Folder("dst");
  EXPECT_EQ(Run(Transfer::Copy, "gone.txt", "dst"), FileCode::FileMissing);
  Make("a.txt");
  EXPECT_EQ(Run(Transfer::Move, "a.txt", "no-such"), FileCode::FolderMissing);
  // A move to a missing folder leaves the source in place.
  EXPECT_TRUE(dir.Exists("a.txt"));
  QFile::link(dir.Path("a.txt"), dir.Path("to-file"));
  // A link to a file is no folder, so it counts as a missing destination folder.
  EXPECT_EQ(Run(Transfer::Copy, "a.txt", "to-file"), FileCode::FolderMissing);
}

// A folder entered through a link takes what is dropped in it like any folder.
TEST_F(FileTransferTest, IntoAFolderReachedThroughALink) {
  Make("src/a.txt", "a");
  Make("src/f/b.txt", "b");
  Folder("dst");
  QFile::link(dir.Path("dst"), dir.Path("to-dst"));
  EXPECT_EQ(Run(Transfer::Copy, "src/a.txt", "to-dst"), FileCode::Done);
  EXPECT_EQ(Run(Transfer::Move, "src/f", "to-dst"), FileCode::Done);
  EXPECT_EQ(dir.Read("dst/a.txt"), "a");
  EXPECT_EQ(dir.Read("dst/f/b.txt"), "b");
  // The moved folder is gone from the source after arriving through the link.
  EXPECT_FALSE(dir.Exists("src/f"));
}

TEST_F(FileTransferTest, AMoveWithSkipsLeavesTheSkippedAtTheSource) {
  Make("src/f/keep.txt", "mine");
  Make("src/f/go.txt", "go");
  Make("dst/f/keep.txt", "theirs");
  // A single Skip: keep.txt is the only name taken, and go.txt is new.
  answers = {{ReplaceAnswer::Skip}, {}};
  EXPECT_EQ(Run(Transfer::Move, "src/f", "dst"), FileCode::Done);
  EXPECT_EQ(dir.Read("dst/f/go.txt"), "go");
  EXPECT_EQ(dir.Read("dst/f/keep.txt"), "theirs");
  EXPECT_FALSE(dir.Exists("src/f/go.txt"));
  // The skipped file stays at the source with its own text, so the move removes only what it
  // placed.
  EXPECT_EQ(dir.Read("src/f/keep.txt"), "mine");
}

// /dev/shm is another file system than the test folder on most machines.
class CrossDeviceMove : public FileTransferTest {
 protected:
  void SetUp() override {
    struct stat shm, here;
    if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.Local("").c_str(), &here) != 0 || shm.st_dev == here.st_dev)
      GTEST_SKIP() << "no second file system";
    ASSERT_TRUE(far.isValid());
    QDir().mkpath(far.filePath("f/inner"));
    for (const char* name : {"f/a.txt", "f/inner/b.txt", "f/z.txt"}) {
      QFile file(far.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(name);
    }
  }
  // Made inside /dev/shm from the template; QTemporaryDir removes it when the test ends.
  QTemporaryDir far{QStringLiteral("/dev/shm/orvax-move-XXXXXX")};
};

TEST_F(CrossDeviceMove, RemovesTheSourceOnlyAfterTheWholeCopy) {
  Folder("dst");
  EXPECT_EQ(GioFileTransfer(answers.Question()).TransferFile(Transfer::Move, far.filePath("f"), dir.Path("dst")),
            FileCode::Done);
  // Each file holds its own relative name, so the text shows which source file arrived.
  EXPECT_EQ(dir.Read("dst/f/inner/b.txt"), "f/inner/b.txt");
  EXPECT_FALSE(QFileInfo::exists(far.filePath("f")));
}

TEST_F(CrossDeviceMove, ACancelHalfWayKeepsTheSourceAndTakesBackTheCopy) {
  Make("dst/f/z.txt", "theirs");  // the question comes after a.txt and inner/ are copied
  answers = {{ReplaceAnswer::Cancel}, {}};
  EXPECT_EQ(GioFileTransfer(answers.Question()).TransferFile(Transfer::Move, far.filePath("f"), dir.Path("dst")),
            FileCode::Cancelled);
  // Only the pre-existing z.txt stays; the a.txt and inner folder this move had copied are taken
  // back.
  EXPECT_EQ(QDir(dir.Path("dst/f")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"z.txt"});
  // Every source file is still there, so nothing was removed before the cancel.
  for (const char* name : {"f/a.txt", "f/inner/b.txt", "f/z.txt"}) EXPECT_TRUE(QFileInfo::exists(far.filePath(name)));
}

TEST_F(FileTransferTest, PermissionAnUnreadableFileFailsTheCopyAndTakesItBack) {
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  Make("src/f/a.txt");
  Make("src/f/b.txt");
  ::chmod(dir.Local("src/f/b.txt").c_str(), 0);
  Folder("dst");
  // b.txt was given mode 0, so reading it fails during the copy.
  EXPECT_EQ(Run(Transfer::Copy, "src/f", "dst"), FileCode::NoPermission);
  // The whole dst/f is taken back, a.txt included, although a.txt copied without fault.
  EXPECT_FALSE(dir.Exists("dst/f"));
  EXPECT_EQ(Run(Transfer::Move, "src/f", "dst"), FileCode::Done);  // a rename reads nothing
}

TEST_F(FileTransferTest, ALinkPointsAtTheSourceAndNeverReplaces) {
  Make("src/a.txt", "a");
  Make("dst/taken.txt", "mine");
  Make("src/taken.txt", "theirs");
  // Linking never asks a question, so no callback is given.
  GioFileTransfer transfer({});
  EXPECT_EQ(transfer.LinkFile(dir.Path("src/a.txt"), dir.Path("dst")), FileCode::Done);
  EXPECT_EQ(QFileInfo(dir.Path("dst/a.txt")).symLinkTarget(), dir.Path("src/a.txt"));
  // The name is taken, and the existing file is kept rather than replaced.
  EXPECT_EQ(transfer.LinkFile(dir.Path("src/taken.txt"), dir.Path("dst")), FileCode::NameTaken);
  EXPECT_EQ(dir.Read("dst/taken.txt"), "mine");
}

TEST(OutermostPaths, DropsPathsInsideOthers) {
  // /a/f/x lies inside /a/f and is dropped; /a/fx only shares a prefix and stays; the repeated /b
  // appears once, and first-seen order is kept.
  EXPECT_EQ(OutermostPaths({"/a/f/x", "/a/f", "/a/fx", "/b", "/b"}), (QStringList{"/a/f", "/a/fx", "/b"}));
}

// GLib reads the user's data folder once per process: this is the process's first use of it.
TEST(Trash, GoesToTheHomeTrashEvenWithoutTheDataFolderAndEncodesThePath) {
  TempDir dir;
  ScopedEnv home("HOME", dir.Local("home"));
  ScopedEnv data("XDG_DATA_HOME", dir.Local("home/.local/share"));  // which does not exist yet
  QDir().mkpath(dir.Path("home/docs/f"));
  const QString odd = QStringLiteral("home/docs/50% off\nnow.txt");
  dir.Write(odd, "x");
  dir.Write("home/docs/f/inside.txt", "x");
  // Only a GLib that has not yet read the data folder picks up the XDG_DATA_HOME set here.
  if (QString::fromLocal8Bit(g_get_user_data_dir()) != dir.Path("home/.local/share"))
    GTEST_SKIP() << "GLib read the data folder earlier in this process";

  GioFileTransfer trash({});
  // inside.txt is listed on its own and also lies within f; the call still succeeds, and the file
  // ends up inside the trashed folder.
  EXPECT_EQ(trash.Trash({dir.Path(odd), dir.Path("home/docs/f"), dir.Path("home/docs/f/inside.txt")}), FileCode::Done);
  EXPECT_FALSE(dir.Exists(odd));
  // The trash is made under the data folder even though that folder did not exist before.
  EXPECT_TRUE(dir.Exists("home/.local/share/Trash/files/f/inside.txt"));
  const std::string info = dir.Read("home/.local/share/Trash/info/50% off\nnow.txt.trashinfo");
  // The whole path is percent-encoded, the line break and the "%" of the name among it.
  const QByteArray path = QUrl::toPercentEncoding(dir.Path(odd), "/");
  // The "/" argument keeps slashes unencoded, so only the name's own characters become escapes.
  EXPECT_TRUE(path.endsWith("/50%25%20off%0Anow.txt"));
  EXPECT_NE(info.find("\nPath=" + path.toStdString() + "\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace orvax
