// The per-user program folder of an installed shell: made at the first start with links to the
// bundled themes and samples, never replacing what the user has, mending links a removed package
// left dangling.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/UserProgramDir.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

// An installed tree: prefix/bin for the program, prefix/share/orvax-terminal with a theme and a
// sample category; the user's data folder in data/.
class UserProgramDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"prefix/bin", "prefix/share/orvax-terminal/Themes/Default",
                               "prefix/share/orvax-terminal/Database/Music", "data"}) {
      ASSERT_TRUE(QDir().mkpath(dir.Path(folder)));
    }
    dir.Write("prefix/share/orvax-terminal/Themes/Default.ini", "[GENERAL]\n");
    dir.Write("prefix/share/orvax-terminal/Themes/Default/back.bmp", "BM");
    dir.Write("prefix/share/orvax-terminal/Database/Music/entry.txt", "sample");
  }
  QString Bundled(const QString& name) const { return dir.Path("prefix/share/orvax-terminal/" + name); }
  QString User(const QString& name) const { return dir.Path("data/orvax-terminal/" + name); }
  std::optional<QString> Start() const { return InstalledUserProgramDir(dir.Path("prefix/bin")); }

  testing::TempDir dir;
  testing::ScopedEnv data{"XDG_DATA_HOME", dir.Local("data")};
};

TEST_F(UserProgramDirTest, FirstStartMakesTheFolderWithLinksToTheBundledData) {
  EXPECT_EQ(Start(), User(""));
  for (const char* name : {"Themes/Default.ini", "Themes/Default", "Database/Music"}) {
    const QFileInfo link(User(name));
    EXPECT_TRUE(link.isSymLink()) << name;
    EXPECT_EQ(link.symLinkTarget(), Bundled(name)) << name;
  }
  EXPECT_FALSE(QFileInfo(User("Themes")).isSymLink()) << "the user's own themes go beside the bundled ones";
  // The next start finds everything in place.
  EXPECT_EQ(Start(), User(""));
  EXPECT_EQ(QFileInfo(User("Themes/Default")).symLinkTarget(), Bundled("Themes/Default"));
}

TEST_F(UserProgramDirTest, TheUsersOwnFilesAreNeverReplaced) {
  // Their own Default theme, and a database folder in another letter case with a category of the
  // sample's name, also in another case.
  ASSERT_TRUE(QDir().mkpath(User("Themes/Default")));
  dir.Write("data/orvax-terminal/Themes/Default/back.bmp", "mine");
  ASSERT_TRUE(QDir().mkpath(User("database/MUSIC")));
  EXPECT_TRUE(Start());
  EXPECT_FALSE(QFileInfo(User("Themes/Default")).isSymLink());
  EXPECT_EQ(dir.Read("data/orvax-terminal/Themes/Default/back.bmp"), "mine");
  EXPECT_TRUE(QFileInfo(User("Themes/Default.ini")).isSymLink()) << "what the user lacks is still linked";
  EXPECT_FALSE(QFileInfo::exists(User("Database")));
  EXPECT_FALSE(QFileInfo(User("database/MUSIC")).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(User("database/Music")));
}

TEST_F(UserProgramDirTest, ADanglingLinkIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(User("Themes")));
  ASSERT_TRUE(QFile::link(dir.Path("gone/Default"), User("Themes/Default")));
  EXPECT_TRUE(Start());
  EXPECT_EQ(QFileInfo(User("Themes/Default")).symLinkTarget(), Bundled("Themes/Default"));
}

TEST_F(UserProgramDirTest, TheFolderIsMadeForTheUserAlone) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(QFileInfo(User("")).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
            QFile::Permissions());
}

// What a removed package or an upgrade that dropped a sample leaves: links into an installed copy
// whose targets are gone. Only those go; the user's own links and files stay, dangling or not.
TEST_F(UserProgramDirTest, LinksToWhatTheBundleNoLongerHasArePrunedAtStart) {
  for (const char* folder : {"Themes/Mine", "Database/Notes"}) ASSERT_TRUE(QDir().mkpath(User(folder)));
  const struct {
    const char* link;
    const char* target;
    bool stays;
  } cases[] = {
      {"Database/Retired", "/usr/share/orvax-terminal/Database/Retired", false},  // a former package's
      {"Themes/Old.ini", "/opt/gone/share/orvax-terminal/Themes/Old.ini", false},
      {"Themes/Night", "/usr/share/orvax-terminal/Themes/Day", true},  // another name: the user's
      {"Themes/Far", "/nowhere/Far", true},
      {"Database/Mine", "../../Notes", true},
  };
  for (const auto& c : cases) ASSERT_TRUE(QFile::link(c.target, User(c.link))) << c.link;
  EXPECT_TRUE(Start());
  for (const auto& c : cases) EXPECT_EQ(QFileInfo(User(c.link)).isSymLink(), c.stays) << c.link;
  EXPECT_TRUE(QFileInfo(User("Themes/Mine")).isDir());
  EXPECT_EQ(QFileInfo(User("Themes/Default")).symLinkTarget(), Bundled("Themes/Default"));
}

TEST_F(UserProgramDirTest, AProgramThatIsNotInstalledHasNone) {
  EXPECT_EQ(InstalledUserProgramDir(dir.Path("build")), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(User("")));
}

}  // namespace
}  // namespace orvax
