#pragma once
// Decoded pictures kept on disk from one run to the next. A theme's PNG pictures take from a
// tenth of a millisecond (a button) to several (a background) to decode, and a fraction of that to
// read back as pixels; the same ones are shown at every start and every panel show.
//
// An entry is named after its picture file's path, inode, size and modification time, taken
// before the file is read: a file written anew is never answered from the store. An entry that
// cannot be read back whole is ignored. The store keeps to a size; past it the oldest entries go.

#include <QImage>
#include <QString>
#include <mutex>
#include <optional>

namespace orvax {

class PictureStore {
 public:
  PictureStore(QString folder, qint64 capacityBytes);

  // The entry for the picture file as it is now; none for what is not a regular file.
  std::optional<QString> EntryOf(const QString& file) const;
  // The picture kept under the entry, when there is one and it reads back whole. Its pixels are
  // the entry's file, mapped: it stays whole when the entry is replaced or removed.
  std::optional<QImage> Find(const QString& entry) const;
  // Keeps a picture of 32 bits a pixel (what a theme's PNG and BMP pictures and a GIF's frames
  // decode to); anything else, and every failure to write, leaves the store as it was. Safe from
  // any thread; the write is flushed to disk, so it belongs on a worker.
  void Keep(const QString& entry, const QImage& image) const;

 private:
  void KeepWithinCapacity(qint64 addedBytes) const;

  QString folder_;
  qint64 capacityBytes_;
  // The folder is counted at the first keep and whenever the count passes the capacity; in
  // between, what this process keeps is added to the count. A theme has hundreds of pictures:
  // counting the folder at each of their first keeps would read it hundreds of times over.
  mutable std::mutex countMutex_;
  mutable std::optional<qint64> bytesKept_;
};

}  // namespace orvax
