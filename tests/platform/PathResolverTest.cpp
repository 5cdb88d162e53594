#include <gtest/gtest.h>

#include <QDir>

#include "platform/PathResolver.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir root(dir.Path(""));
    ASSERT_TRUE(root.mkpath("Themes/Default"));
    dir.Write("Themes/Default/Back.BMP", "x");
  }
  testing::TempDir dir;
};

TEST_F(PathResolverTest, FindsEachComponentWithoutRegardToCase) {
  EXPECT_EQ(ResolvePath(dir.Path("themes/DEFAULT/back.bmp")), dir.Path("Themes/Default/Back.BMP"));
  EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/Back.BMP")), dir.Path("Themes/Default/Back.BMP"));
}

TEST_F(PathResolverTest, KeepsTheRestOfAMissingPathAsGiven) {
  EXPECT_EQ(ResolvePath(dir.Path("THEMES/new/File.ini")), dir.Path("Themes/new/File.ini"));
}

TEST_F(PathResolverTest, ExactMatchWinsThenFirstInNameOrder) {
  dir.Write("Themes/Default/back.bmp", "y");
  dir.Write("Themes/Default/BACK.bmp", "z");
  EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/back.bmp")), dir.Path("Themes/Default/back.bmp"));
  // "BACK.bmp" < "Back.BMP" < "back.bmp" in name order.
  EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/bAcK.bmp")), dir.Path("Themes/Default/BACK.bmp"));
}

TEST_F(PathResolverTest, CreatingAFolderThatExistsInAnotherCaseDoesNothing) {
  ASSERT_TRUE(CreateFolder(dir.Path("themes/default")));
  ASSERT_TRUE(CreateFolder(dir.Path("DATABASE/federation")));
  EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"DATABASE", "Themes"}));
  EXPECT_TRUE(CreateFolder(dir.Path("Database/Federation")));
  EXPECT_EQ(QDir(dir.Path("DATABASE")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"federation"}));
}

}  // namespace
}  // namespace orvax
