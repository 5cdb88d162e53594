// Decoded pictures kept on disk come back as they were decoded, and never for a file that changed
// or from an entry that cannot be read back whole.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QThreadPool>
#include <functional>

#include "support/HeldPool.h"
#include "support/TempDir.h"
#include "widgets/PictureCache.h"
#include "widgets/PictureStore.h"

namespace orvax {
namespace {

constexpr qint64 kRoomy = 64LL * 1024 * 1024;

QImage Gradient(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  }
  return image.convertToFormat(format);
}

class PictureStoreTest : public ::testing::Test {
 protected:
  QString Picture(const QString& name, const QImage& image) {
    EXPECT_TRUE(image.save(pictures.Path(name), "PNG"));
    return pictures.Path(name);
  }
  // The store's entry for a picture file made of `image`.
  QString EntryFor(const QString& name, const QImage& image) {
    const std::optional<QString> entry = kept.EntryOf(Picture(name, image));
    EXPECT_TRUE(entry) << name.toStdString();
    return entry.value_or(QString());
  }
  QStringList Entries() const { return QDir(store.Path("")).entryList(QDir::Files); }

  testing::TempDir pictures;
  testing::TempDir store;
  const PictureStore kept{store.Path(""), kRoomy};
};

TEST_F(PictureStoreTest, ALargePictureIsKeptAndReadBackAsDecoded) {
  const QString entry = EntryFor("back.png", Gradient(400, 300));
  EXPECT_FALSE(kept.Find(entry));
  const QImage decoded(pictures.Path("back.png"));
  kept.Keep(entry, decoded);
  const std::optional<QImage> found = kept.Find(entry);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, decoded);
  EXPECT_EQ(kept.EntryOf(pictures.Path("back.png")), entry) << "the same file, the same entry";
  EXPECT_EQ(kept.EntryOf(pictures.Path("missing.png")), std::nullopt);
  EXPECT_EQ(kept.EntryOf(pictures.Path("")), std::nullopt) << "a folder";
}

TEST_F(PictureStoreTest, AFoundPictureStaysWhatItWasWhenItsEntryIsReplacedOrRemoved) {
  const QString entry = EntryFor("back.png", Gradient(400, 300));
  const QImage decoded(pictures.Path("back.png"));
  kept.Keep(entry, decoded);
  std::optional<QImage> found = kept.Find(entry);
  ASSERT_TRUE(found);
  QImage other = decoded;
  other.fill(Qt::magenta);
  kept.Keep(entry, other);
  EXPECT_EQ(*found, decoded) << "replaced";
  ASSERT_TRUE(QFile::remove(entry));
  EXPECT_EQ(*found, decoded) << "removed";
  found->setPixel(0, 0, qRgb(1, 2, 3));  // a picture shown is also one painted on
  EXPECT_EQ(found->pixel(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(found->pixel(1, 0), decoded.pixel(1, 0));
}

TEST_F(PictureStoreTest, OnlyPicturesOfThirtyTwoBitsAPixelAreKept) {
  const QString entry = EntryFor("any.png", Gradient(8, 8));
  struct Case {
    const char* what;
    QImage image;
    bool kept;
  };
  const Case cases[] = {
      {"small", Gradient(100, 100), true},
      {"indexed", Gradient(400, 300).convertToFormat(QImage::Format_Indexed8), false},
      {"empty", QImage(), false},
      {"see-through", Gradient(400, 300, QImage::Format_ARGB32_Premultiplied), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kept.Keep(entry, c.image);
    EXPECT_EQ(kept.Find(entry).has_value(), c.kept);
    QFile::remove(entry);
  }
}

TEST_F(PictureStoreTest, AnEntryThatCannotBeReadBackWholeIsIgnored) {
  const QString entry = EntryFor("back.png", Gradient(400, 300));
  const QImage decoded(pictures.Path("back.png"));
  struct Case {
    const char* damage;
    std::function<void(QByteArray&)> apply;
  };
  const Case cases[] = {
      {"cut short", [](QByteArray& bytes) { bytes.chop(1); }},
      {"one byte too many", [](QByteArray& bytes) { bytes.append('x'); }},
      {"another kind of file", [](QByteArray& bytes) { bytes[0] = 'X'; }},
      {"a width that does not fit the lines", [](QByteArray& bytes) { bytes[8] = 1; }},
      {"an unknown pixel format", [](QByteArray& bytes) { bytes[16] = 1; }},
      {"only the header", [](QByteArray& bytes) { bytes.truncate(24); }},
      {"empty", [](QByteArray& bytes) { bytes.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    kept.Keep(entry, decoded);
    QFile stored(entry);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QByteArray bytes = stored.readAll();
    stored.close();
    c.apply(bytes);
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(bytes);
    stored.close();
    EXPECT_FALSE(kept.Find(entry));
  }
}

TEST_F(PictureStoreTest, PastItsCapacityTheOldestEntriesGo) {
  const QImage image = Gradient(300, 300);
  const qint64 entrySize = 24 + image.sizeInBytes();
  const PictureStore small(store.Path(""), 2 * entrySize);
  QStringList entries;
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    entries << EntryFor(QLatin1String(name), image);
    small.Keep(entries.last(), image);
    // Entries are ordered by their times, which a fast file system may give alike: each is dated
    // back, yet after the one before it and before the next one's writing.
    QFile kept(entries.last());
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        kept.setFileTime(QDateTime::currentDateTime().addSecs(entries.size() - 10), QFileDevice::FileModificationTime));
  }
  EXPECT_FALSE(small.Find(entries[0]));
  EXPECT_TRUE(small.Find(entries[1]));
  EXPECT_TRUE(small.Find(entries[2]));
  EXPECT_EQ(Entries().size(), 2);
}

// Through the picture cache: what is kept is shown while the file is unchanged, and a file
// written anew is decoded anew.
class KeptPicturesTest : public PictureStoreTest {
 protected:
  void SetUp() override {
    QPixmapCache::clear();
    KeepDecodedPicturesIn(store.Path(""), kRoomy);
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    KeepNoDecodedPictures();
    QPixmapCache::clear();
  }
};

TEST_F(KeptPicturesTest, APictureIsShownBeforeItIsKept) {
  const QString button = Picture("button.png", Gradient(100, 60));
  {
    // Every worker busy: the entry cannot be written, and the picture comes all the same.
    const testing::HeldPool held;
    EXPECT_EQ(CachedPicture(button).toImage(), QImage(button));
    EXPECT_TRUE(Entries().isEmpty());
  }
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(Entries().size(), 1) << "a button's picture is kept as a background's is";
}

TEST_F(KeptPicturesTest, AKeptPictureIsShownUntilItsFileChanges) {
  const QString file = Picture("back.png", Gradient(400, 300));
  EXPECT_EQ(CachedPicture(file).toImage(), QImage(file));
  QThreadPool::globalInstance()->waitForDone();
  ASSERT_EQ(Entries().size(), 1);

  // What the store holds is what is shown: an entry changed behind its back proves it is read.
  const std::optional<QString> entry = kept.EntryOf(file);
  ASSERT_TRUE(entry);
  QImage marked = QImage(file);
  marked.setPixel(0, 0, qRgb(255, 0, 255));
  kept.Keep(*entry, marked);
  QPixmapCache::clear();
  {
    const PicturesAhead ahead({file});
    EXPECT_EQ(CachedPicture(file).toImage(), marked);
  }

  const QImage redrawn = Gradient(420, 300);
  Picture("back.png", redrawn);
  QPixmapCache::clear();
  EXPECT_EQ(CachedPicture(file).toImage(), QImage(file));
  EXPECT_EQ(CachedPicture(file).toImage().size(), redrawn.size());
}

}  // namespace
}  // namespace orvax
