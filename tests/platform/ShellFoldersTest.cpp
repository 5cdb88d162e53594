/*
 * Checks the XDG folder lookups with HOME, XDG_DATA_HOME and XDG_CONFIG_HOME pointed into a
 * temporary home. The desktop comes from user-dirs.dirs with $HOME expanded. The start menu and
 * the program's Recent and Favorites folders sit under the data folder. Remembering a document
 * puts one symbolic link per file name in Recent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/ShellFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

class ShellFoldersTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedEnv home{"HOME", dir.Local("home")};
  ScopedEnv data{"XDG_DATA_HOME", dir.Local("home/.local/share")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.Local("home/.config")};
  // Declared after the ScopedEnv members, so it is constructed only once they have set the
  // variables.
  XdgShellFolders folders;
};

TEST_F(ShellFoldersTest, FoldersComeFromTheUsersDirectories) {
  QDir().mkpath(dir.Path("home/.config"));
  dir.Write("home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n");
  EXPECT_EQ(folders.Desktop(), dir.Path("home/Arbeitsfläche"));
  EXPECT_EQ(folders.StartMenu(), dir.Path("home/.local/share/applications"));
  EXPECT_EQ(folders.Recent(), dir.Path("home/.local/share/orvax-terminal/Recent"));
  // Favorites is made when missing: the browser keeps its favorites there.
  EXPECT_EQ(folders.Favorites(), dir.Path("home/.local/share/orvax-terminal/Favorites"));
  EXPECT_TRUE(QFileInfo(folders.Favorites()).isDir());
}

TEST_F(ShellFoldersTest, RecentKeepsALinkToTheNewestDocumentOfAName) {
  QDir().mkpath(dir.Path("a"));
  QDir().mkpath(dir.Path("b"));
  dir.Write("a/report.txt", "old");
  dir.Write("b/report.txt", "new");
  EXPECT_TRUE(folders.RememberDocument(dir.Path("a/report.txt")));
  // Both documents are named report.txt, so the second link takes the first one's place rather
  // than adding a second entry.
  EXPECT_TRUE(folders.RememberDocument(dir.Path("b/report.txt")));
  const QFileInfo link(folders.Recent() + "/report.txt");
  EXPECT_TRUE(link.isSymLink());
  EXPECT_EQ(link.symLinkTarget(), dir.Path("b/report.txt"));
  // System is included so that a dangling link would still be counted.
  EXPECT_EQ(QDir(folders.Recent()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(), 1);
}

}  // namespace
}  // namespace orvax
