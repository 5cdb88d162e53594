#include "widgets/PictureStore.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace orvax {
namespace {

constexpr char kMagic[8] = {'O', 'R', 'V', 'X', 'P', 'I', 'X', '1'};
constexpr int kLargestSide = 32768;

// What precedes the pixels, in this machine's byte order: the store never leaves it.
struct Header {
  char magic[8];
  qint32 width;
  qint32 height;
  qint32 format;
  qint32 bytesPerLine;
};

bool KeptFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// An entry's name is 40 hexadecimal digits; the writer's unfinished files carry a suffix.
bool IsEntryName(const QString& name) {
  return name.size() == 40 &&
         std::ranges::all_of(name, [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

std::optional<Header> ReadHeader(QFile& file) {
  Header header{};
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return std::nullopt;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return std::nullopt;
  if (header.width <= 0 || header.height <= 0 || header.width > kLargestSide || header.height > kLargestSide)
    return std::nullopt;
  if (!KeptFormat(static_cast<QImage::Format>(header.format))) return std::nullopt;
  if (header.bytesPerLine != header.width * 4) return std::nullopt;
  if (file.size() != static_cast<qint64>(sizeof header) + qint64(header.bytesPerLine) * header.height)
    return std::nullopt;
  return header;
}

// An entry's file mapped into memory, for as long as an image shows its pixels.
struct Mapping {
  void* at;
  size_t length;

  static void Release(void* mapping) {
    const auto* released = static_cast<Mapping*>(mapping);
    ::munmap(released->at, released->length);
    delete released;
  }
};

}  // namespace

PictureStore::PictureStore(QString folder, qint64 capacityBytes)
    : folder_(std::move(folder)), capacityBytes_(capacityBytes) {}

std::optional<QString> PictureStore::EntryOf(const QString& file) const {
  const QString path = QFileInfo(file).absoluteFilePath();
  struct stat status = {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(path.toUtf8());
  for (const qint64 field :
       {qint64(status.st_ino), qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)}) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&field), sizeof field));
  }
  return folder_ + u'/' + QString::fromLatin1(hash.result().toHex());
}

std::optional<QImage> PictureStore::Find(const QString& entry) const {
  QFile file(entry);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::optional<Header> header = ReadHeader(file);
  if (!header) return std::nullopt;
  // The pixels are mapped, not copied: a background's 3 MB would otherwise be copied into fresh
  // memory at every start. An entry is only ever replaced by renaming a new file over it or
  // removed, never written in place, so what is mapped stays as it was read; the mapping is
  // private, so a picture painted on copies only the pages it changes.
  const auto length = static_cast<size_t>(file.size());
  void* const mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.handle(), 0);
  if (mapped == MAP_FAILED) return std::nullopt;
  auto* const mapping = new Mapping{mapped, length};
  QImage image(static_cast<uchar*>(mapped) + sizeof(Header), header->width, header->height, header->bytesPerLine,
               static_cast<QImage::Format>(header->format), &Mapping::Release, mapping);
  if (image.isNull()) {  // an image that was not made never releases its pixels
    Mapping::Release(mapping);
    return std::nullopt;
  }
  return image;
}

void PictureStore::Keep(const QString& entry, const QImage& image) const {
  if (image.isNull() || !KeptFormat(image.format())) return;
  if (!QDir().mkpath(folder_)) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = image.width();
  header.height = image.height();
  header.format = image.format();
  header.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
  QSaveFile file(entry);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  if (file.commit()) KeepWithinCapacity(qint64(sizeof header) + image.sizeInBytes());
}

void PictureStore::KeepWithinCapacity(qint64 addedBytes) const {
  const std::scoped_lock lock(countMutex_);
  if (bytesKept_ && *bytesKept_ + addedBytes <= capacityBytes_) {
    *bytesKept_ += addedBytes;
    return;
  }
  QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files, QDir::Time);  // newest first
  entries.removeIf([](const QFileInfo& entry) { return !IsEntryName(entry.fileName()); });
  qint64 total = 0;
  for (const QFileInfo& entry : entries) total += entry.size();
  while (total > capacityBytes_ && !entries.isEmpty()) {
    total -= entries.last().size();
    QFile::remove(entries.takeLast().absoluteFilePath());
  }
  bytesKept_ = total;
}

}  // namespace orvax
