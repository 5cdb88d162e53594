/*
 * Checks the case-insensitive path lookup. ResolvePath matches each existing component of a path
 * against the real names on disk, whatever their case, and keeps a missing tail as given.
 * ResolvePicture picks a bitmap or a PNG for a name given without an extension, and CreateFolder
 * reuses a folder that already exists in another case. Before each test the fixture makes
 * Themes/Default/Back.BMP in a fresh temporary folder, so every lookup starts from that one
 * mixed-case file. Some tests set a folder's times an hour back so the resolver may answer from a
 * kept listing, then check that it agrees with a freshly listed folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/PathResolver.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir root(dir.Path(""));
    // mkpath makes both levels, so the file below can be written straight into Default.
    ASSERT_TRUE(root.mkpath("Themes/Default"));
    dir.Write("Themes/Default/Back.BMP", "x");
  }
  testing::TempDir dir;
};

TEST_F(PathResolverTest, FindsEachComponentWithoutRegardToCase) {
  // Every component differs in case from the disk, and the result takes the on-disk spelling of
  // each one.
  EXPECT_EQ(ResolvePath(dir.Path("themes/DEFAULT/back.bmp")), dir.Path("Themes/Default/Back.BMP"));
  // A path already spelled as on disk comes back unchanged.
  EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/Back.BMP")), dir.Path("Themes/Default/Back.BMP"));
}

TEST_F(PathResolverTest, KeepsTheRestOfAMissingPathAsGiven) {
  // THEMES resolves to Themes, but no folder named new exists in any case, so new/File.ini keeps
  // the spelling it was given.
  EXPECT_EQ(ResolvePath(dir.Path("THEMES/new/File.ini")), dir.Path("Themes/new/File.ini"));
}

// A folder untouched for an hour, as a theme's is: its listing may be kept between calls.
void AgeFolder(const QString& path) {
  // utimensat takes the access time and the modification time, in that order, and both are set an
  // hour back; flag 0 follows a link rather than touching it.
  const timespec anHourAgo = {std::time(nullptr) - 3600, 0};
  const timespec times[2] = {anHourAgo, anHourAgo};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A freshly changed folder is listed at each lookup, a settled one from its kept listing: both
// find the same entry.
TEST_F(PathResolverTest, ExactMatchWinsThenFirstInNameOrder) {
  dir.Write("Themes/Default/back.bmp", "y");
  dir.Write("Themes/Default/BACK.bmp", "z");
  dir.Write("Themes/Default/Glow.png", "x");
  for (const bool settled : {false, true}) {
    SCOPED_TRACE(settled ? "settled folder" : "fresh folder");
    if (settled) AgeFolder(dir.Path("Themes/Default"));
    // The exact spelling wins over the two other case variants, even though BACK.bmp sorts before
    // it.
    EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/back.bmp")), dir.Path("Themes/Default/back.bmp"));
    // "BACK.bmp" < "Back.BMP" < "back.bmp" in name order.
    EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/bAcK.bmp")), dir.Path("Themes/Default/BACK.bmp"));
    // There is no exact match, so the single case-insensitive match is taken.
    EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/GLOW.PNG")), dir.Path("Themes/Default/Glow.png"));
    // No name matches in any case, so the last component comes back as given.
    EXPECT_EQ(ResolvePath(dir.Path("Themes/Default/glow.bmp")), dir.Path("Themes/Default/glow.bmp"));
  }
}

// What a kept listing found must never hide a later change of the folder's names.
TEST_F(PathResolverTest, ASettledFolderSeenOnceStillShowsItsLaterChanges) {
  const QString folder = dir.Path("Themes/Default");
  struct Case {
    const char* change;
    std::function<void()> make;
    const char* found;
  };
  const Case cases[] = {
      {"a file added", [&] { dir.Write("Themes/Default/Glow.bmp", "x"); }, "Glow.bmp"},
      {"a file renamed", [&] { QFile::rename(folder + "/Glow.bmp", folder + "/GLOW.bmp"); }, "GLOW.bmp"},
      {"a file removed", [&] { QFile::remove(folder + "/GLOW.bmp"); }, "glow.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The folder is aged again on each round, because the previous round's add, rename or remove
    // changed its modification time.
    AgeFolder(folder);
    ResolvePath(folder + "/glow.bmp");  // lists the folder as it was
    c.make();
    // Once GLOW.bmp is removed nothing matches, so the requested glow.bmp comes back as given.
    EXPECT_EQ(ResolvePath(folder + "/glow.bmp"), folder + "/" + c.found);
  }
}

TEST_F(PathResolverTest, APictureIsABitmapElseAPngAndAnExactNameComesFirst) {
  struct Case {
    const char* folder;
    std::vector<const char*> files;
    const char* found;
  };
  const Case cases[] = {
      {"both", {"glow.bmp", "glow.png"}, "glow.bmp"},
      {"png", {"glow.png"}, "glow.png"},
      {"png-in-other-case", {"GLOW.png"}, "GLOW.png"},
      {"bitmap-in-other-case", {"Glow.BMP"}, "Glow.BMP"},
      {"exact-png-before-bitmap-in-other-case", {"Glow.BMP", "glow.png"}, "glow.png"},
      {"bitmap-before-png-in-other-cases", {"Glow.BMP", "GLOW.png"}, "Glow.BMP"},
      {"neither", {}, "glow.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const QString folder = QString::fromLatin1(c.folder) + u'/';
    // Each case gets its own subfolder, so files from earlier cases never take part in its lookup.
    ASSERT_TRUE(QDir().mkpath(dir.Path(folder)));
    for (const char* file : c.files) dir.Write(folder + QLatin1String(file), "x");
    // The name is passed without an extension. An exact-case name wins over the preferred
    // extension; otherwise a bitmap wins over a PNG; with neither present, the .bmp path comes
    // back.
    EXPECT_EQ(ResolvePicture(dir.Path(folder + "glow")), dir.Path(folder + QLatin1String(c.found)));
  }
}

TEST_F(PathResolverTest, CreatingAFolderThatExistsInAnotherCaseDoesNothing) {
  // themes/default already exists as Themes/Default, so no second folder appears.
  ASSERT_TRUE(CreateFolder(dir.Path("themes/default")));
  // DATABASE is new, so it is made with the given case, and federation is made inside it.
  ASSERT_TRUE(CreateFolder(dir.Path("DATABASE/federation")));
  EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"DATABASE", "Themes"}));
  // This resolves to the existing DATABASE/federation and succeeds without making a Database
  // folder.
  EXPECT_TRUE(CreateFolder(dir.Path("Database/Federation")));
  EXPECT_EQ(QDir(dir.Path("DATABASE")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"federation"}));
}

}  // namespace
}  // namespace orvax
