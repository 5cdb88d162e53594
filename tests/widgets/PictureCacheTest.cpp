// Pictures decoded ahead on worker threads come out as a plain read gives them, whoever decodes
// them and whenever they are asked for.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmapCache>
#include <QThreadPool>
#include <optional>

#include "support/HeldPool.h"
#include "support/TempDir.h"
#include "widgets/PictureCache.h"

namespace orvax {
namespace {

QImage Pixels(const QPixmap& picture) { return picture.isNull() ? QImage() : picture.toImage(); }

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QPixmapCache::clear();
    QImage keys(6, 4, QImage::Format_ARGB32);  // half see-through: made premultiplied for painting
    keys.fill(qRgba(200, 40, 90, 128));
    keys.setPixel(0, 0, qRgba(255, 255, 255, 0));
    keys.save(Path("keys.png"));
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(250, 200, 0)});
    indexed.fill(1);
    indexed.setPixel(2, 1, 0);
    indexed.save(Path("indexed.png"));
    QImage ground(7, 5, QImage::Format_RGB32);
    ground.fill(qRgb(0, 60, 120));
    ground.save(Path("ground.bmp"));
    dir.Write("broken.png", "\x89PNG not really");
    QDir().mkpath(Path("folder.png"));
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    QPixmapCache::clear();
  }

  QString Path(const QString& name) const { return dir.Path(name); }
  QStringList Files() const {
    QStringList files;
    for (const char* name : {"keys.png", "indexed.png", "ground.bmp", "broken.png", "missing.png", "folder.png"})
      files << Path(QLatin1String(name));
    return files;
  }

  testing::TempDir dir;
};

// The toolkit's own PNG and BMP readers are picked by what a file holds; anything else is left to
// the image reader to recognise. A name's suffix decides nothing.
TEST_F(PictureCacheTest, APictureIsReadByWhatItHoldsWhateverItsName) {
  QImage wave(9, 2, QImage::Format_RGB32);
  wave.fill(qRgb(30, 160, 70));
  wave.setPixel(4, 1, qRgb(255, 0, 0));
  struct Case {
    const char* name;
    const char* format;
  };
  for (const Case& c : {Case{"png-named.bmp", "png"}, Case{"bmp-named.png", "bmp"}, Case{"jpeg-named.png", "jpg"},
                        Case{"plain.png", "png"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(wave.save(Path(QLatin1String(c.name)), c.format));
    const QImage expected(Path(QLatin1String(c.name)), c.format);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Pixels(ReadPicture(Path(QLatin1String(c.name)))).convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(PictureCacheTest, PicturesDecodedAheadEqualAPlainReadWhoeverDecodesThem) {
  enum class Decoder { Workers, Asker };
  for (const Decoder decoder : {Decoder::Workers, Decoder::Asker}) {
    SCOPED_TRACE(decoder == Decoder::Workers ? "decoded by the workers" : "decoded by the asker");
    QPixmapCache::clear();
    std::optional<testing::HeldPool> held;
    if (decoder == Decoder::Asker) held.emplace();
    const PicturesAhead ahead(Files());
    if (decoder == Decoder::Workers) QThreadPool::globalInstance()->waitForDone();
    for (const QString& file : Files()) {
      SCOPED_TRACE(file.toStdString());
      const QImage plain = Pixels(ReadPicture(file));
      EXPECT_EQ(Pixels(CachedPicture(file)), plain);
      EXPECT_EQ(Pixels(CachedPicture(file)), plain);  // again, from the cache
    }
    EXPECT_FALSE(Pixels(CachedPicture(Path("keys.png"))).isNull());
  }
}

TEST_F(PictureCacheTest, AFileRewrittenAfterItsDecodeWasAskedForShowsItsNewPicture) {
  const PicturesAhead ahead({Path("ground.bmp")});
  QThreadPool::globalInstance()->waitForDone();
  QImage larger(9, 9, QImage::Format_RGB32);
  larger.fill(Qt::red);
  ASSERT_TRUE(larger.save(Path("ground.bmp")));
  EXPECT_EQ(Pixels(CachedPicture(Path("ground.bmp"))), Pixels(ReadPicture(Path("ground.bmp"))));
  EXPECT_EQ(CachedPicture(Path("ground.bmp")).size(), QSize(9, 9));
}

// A dropped decode must not be found later: nothing would ever finish it.
TEST_F(PictureCacheTest, PicturesAskedForAfterTheirDecodesWereDroppedAreReadAfresh) {
  {
    const testing::HeldPool held;
    const PicturesAhead dropped(Files());
  }
  const PicturesAhead again({Path("keys.png")});  // the same picture asked for anew
  for (const QString& file : Files()) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(Pixels(CachedPicture(file)), Pixels(ReadPicture(file)));
  }
}

}  // namespace
}  // namespace orvax
