/*
 * List a folder's entries, folders first and then files, keeping only real entries and marking
 * names that do not decode. Shown turns each entry into one comparable line. The path helpers are
 * checked to work on text alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <fstream>

#include "platform/FolderListing.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::TempDir;

QStringList Shown(const std::vector<FolderEntry>& entries) {
  QStringList shown;
  // "D " or "F " by kind, then the name as shown, with " !" for a name that does not decode.
  for (const auto& e : entries) shown << (e.folder ? "D " : "F ") + ShownName(e.name) + (e.decodable ? "" : " !");
  return shown;
}

TEST(ListFolder, FoldersThenFilesOfRealEntriesOnly) {
  TempDir dir;
  for (const char* folder : {"Docs", "docs", "zeta"}) QDir().mkpath(dir.Path(folder));
  for (const char* file : {"b.txt", "A.txt", ".hidden", "new\nline.txt"}) dir.Write(file, "x");
  std::ofstream(dir.Local("") + "/caf\xe9") << "x";  // Latin-1, not UTF-8
  ::mkfifo(dir.Local("fifo").c_str(), 0644);
  QFile::link(dir.Path("nowhere"), dir.Path("broken"));
  QFile::link(dir.Path("zeta"), dir.Path("dirlink"));
  QFile::link(dir.Path("A.txt"), dir.Path("filelink"));
  QFile::link(dir.Path("."), dir.Path("loop"));

  const auto entries = ListFolder(dir.Path(""));
  ASSERT_TRUE(entries);
  // Names sort regardless of case, with Docs before docs; the newline is shown as ⏎ and the
  // Latin-1 byte as a replacement character.
  EXPECT_EQ(Shown(*entries), (QStringList{"D dirlink", "D Docs", "D docs", "D loop", "D zeta", "F A.txt", "F b.txt",
                                          "F caf\uFFFD !", "F filelink", "F new⏎line.txt"}));
  // A loop of links is a folder like any other, entered as often as the user likes.
  const auto twice = ListFolder(dir.Path("loop/loop"));
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->size(), entries->size());
}

TEST(ListFolder, AFolderThatCannotBeReadIsNothing) {
  TempDir dir;
  dir.Write("file", "x");
  EXPECT_FALSE(ListFolder(dir.Path("missing")));
  // A path to a plain file is not a folder and lists as nothing.
  EXPECT_FALSE(ListFolder(dir.Path("file")));
  EXPECT_TRUE(ListFolder("/"));
}

TEST(FolderPaths, AreCleanedNeverResolved) {
  const std::pair<QString, QString> clean[] = {
      {"/a//b/./c/../", "/a/b"}, {"/", "/"}, {"//", "/"}, {"/x/", "/x"}, {"", ""}};
  for (const auto& [path, cleaned] : clean) EXPECT_EQ(CleanFolderPath(path), cleaned) << path.toStdString();
  const std::pair<QString, QString> parents[] = {{"/x", "/"}, {"/", "/"}, {"/a/b", "/a"}, {"/a/b c/d", "/a/b c"}};
  // The root is its own parent.
  for (const auto& [path, parent] : parents) EXPECT_EQ(ParentFolder(path), parent) << path.toStdString();
  // Joining to the root adds no second slash.
  EXPECT_EQ(ChildPath("/", "x"), "/x");
  EXPECT_EQ(ChildPath("/a", "x"), "/a/x");
}

}  // namespace
}  // namespace orvax
