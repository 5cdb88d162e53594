#include "widgets/PictureCache.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <optional>

#include "platform/RegularFile.h"
#include "widgets/PictureStore.h"

namespace orvax {

// One picture's decode: whoever takes it first, a worker or the thread that needs the picture,
// makes it; the other finds it done (or, for a worker, nothing to do).
struct PicturesAhead::Decode {
  explicit Decode(QString path) : file(std::move(path)) {}

  // True for the one caller that is to decode the picture.
  bool Take() { return !taken.test_and_set(); }

  const QString file;
  std::atomic_flag taken;
  std::promise<QImage> promise;
  std::shared_future<QImage> image = promise.get_future().share();
};

namespace {

// Decoding touches only the file and the image made, so it runs on any thread. A picture whose
// format its signature tells is read by that format's reader alone.
QImage DecodePicture(const QString& file) {
  const FileContents contents = ReadRegularFile(file, read_limits::kPicture);
  if (!contents.Read()) return QImage();
  const char* format = PictureFormat(contents.bytes);
  if (format == nullptr) return QImage::fromData(contents.bytes);
  QBuffer buffer;
  buffer.setData(contents.bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The store of decoded pictures the program named; none until it names one. Shared with the
// keeps still under way when it is replaced.
std::shared_ptr<const PictureStore>& KeptPictures() {
  static std::shared_ptr<const PictureStore> store;
  return store;
}

// Writing an entry waits for the disk: whoever decoded the picture goes on to show it meanwhile.
void KeepAside(std::shared_ptr<const PictureStore> store, QString entry, QImage image) {
  QThreadPool::globalInstance()->start(
      [store = std::move(store), entry = std::move(entry), image = std::move(image)] { store->Keep(entry, image); });
}

// A theme's picture as the store kept it, else decoded (and then kept).
QImage DecodeThemePicture(const QString& file) {
  const std::shared_ptr<const PictureStore> store = KeptPictures();
  const std::optional<QString> entry = store ? store->EntryOf(file) : std::nullopt;
  if (entry) {
    if (std::optional<QImage> kept = store->Find(*entry)) return *std::move(kept);
  }
  QImage image = DecodePicture(file);
  if (entry && !image.isNull()) KeepAside(store, *entry, image);
  return image;
}

// A picture is known by its file and that file's size and modification time: a file written
// anew is decoded anew. None for what is not a file.
std::optional<QString> PictureKey(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) return std::nullopt;
  return file + u'|' + QString::number(info.size()) + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The decodes of the living PicturesAhead by picture key. Pixmaps are made on the GUI thread
// only, so this is only ever reached from there.
QHash<QString, std::shared_ptr<PicturesAhead::Decode>>& DecodesAhead() {
  static QHash<QString, std::shared_ptr<PicturesAhead::Decode>> decodes;
  return decodes;
}

// The picture of a decode that was asked for ahead: made here unless a worker has begun it.
QImage TakeImage(PicturesAhead::Decode& decode) {
  if (decode.Take()) return DecodeThemePicture(decode.file);
  return decode.image.get();
}

}  // namespace

const char* PictureFormat(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.startsWith("BM")) return "bmp";
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
  return nullptr;
}

QPixmap ReadPicture(const QString& file) { return QPixmap::fromImage(DecodePicture(file)); }

void KeepDecodedPicturesIn(const QString& folder, qint64 capacityBytes) {
  KeptPictures() = std::make_shared<const PictureStore>(folder, capacityBytes);
}

void KeepNoDecodedPictures() { KeptPictures().reset(); }

KeptFirstFrame::KeptFirstFrame(const QString& file) {
  if (const PictureStore* store = KeptPictures().get()) entry_ = store->EntryOf(file);
}

std::optional<QImage> KeptFirstFrame::Find() const {
  const PictureStore* store = KeptPictures().get();
  return entry_ && store ? store->Find(*entry_) : std::nullopt;
}

void KeptFirstFrame::Keep(const QImage& frame) const {
  if (std::shared_ptr<const PictureStore> store = KeptPictures(); entry_ && store)
    KeepAside(std::move(store), *entry_, frame);
}

// The same picture is shown again and again (every hover swaps two): decode it once for as long
// as the file is unchanged.
QPixmap CachedPicture(const QString& file) {
  const std::optional<QString> key = PictureKey(file);
  if (!key) return QPixmap();
  QPixmap picture;
  if (QPixmapCache::find(*key, &picture)) return picture;
  if (const std::shared_ptr<PicturesAhead::Decode> ahead = DecodesAhead().take(*key)) {
    picture = QPixmap::fromImage(TakeImage(*ahead));
  } else {
    picture = QPixmap::fromImage(DecodeThemePicture(file));
  }
  if (!picture.isNull()) QPixmapCache::insert(*key, picture);
  return picture;
}

PicturesAhead::PicturesAhead(const QStringList& files) {
  for (const QString& file : files) {
    const std::optional<QString> key = PictureKey(file);
    QPixmap decoded;
    if (!key || DecodesAhead().contains(*key) || QPixmapCache::find(*key, &decoded)) continue;
    auto decode = std::make_shared<Decode>(file);
    DecodesAhead().insert(*key, decode);
    decodes_.emplace_back(*key, decode);
    QThreadPool::globalInstance()->start([decode] {
      if (decode->Take()) decode->promise.set_value(DecodeThemePicture(decode->file));
    });
  }
}

PicturesAhead::~PicturesAhead() {
  for (const auto& [key, decode] : decodes_) {
    decode->Take();  // a worker that has not begun it now leaves it alone
    if (DecodesAhead().value(key) == decode) DecodesAhead().remove(key);
  }
}

}  // namespace orvax
