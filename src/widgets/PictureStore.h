#pragma once
// Decoded pictures kept on disk from one run to the next. A theme's large pictures (a desktop's or
// a panel's background) take milliseconds to decode from PNG and a fraction of one to read back as
// pixels, and the same few are shown at every start and every panel show.
//
// An entry is named after its picture file's path, inode, size and modification time, taken
// before the file is read: a file written anew is never answered from the store. An entry that
// cannot be read back whole is ignored. The store keeps to a size; past it the oldest entries go.

#include <QImage>
#include <QString>
#include <optional>

namespace orvax {

class PictureStore {
 public:
  // Pictures smaller than this decode about as fast as they are read back: not worth keeping for
  // their decode alone.
  static constexpr qint64 kSmallestWorthKeeping = 256 * 256;

  PictureStore(QString folder, qint64 capacityBytes);

  // The entry for the picture file as it is now; none for what is not a regular file.
  std::optional<QString> EntryOf(const QString& file) const;
  // The picture kept under the entry, when there is one and it reads back whole.
  std::optional<QImage> Find(const QString& entry) const;
  // Keeps a picture of 32 bits a pixel (what a theme's PNG and BMP pictures and a GIF's frames
  // decode to); anything else, and every failure to write, leaves the store as it was.
  void Keep(const QString& entry, const QImage& image) const;

 private:
  void KeepWithinCapacity() const;

  QString folder_;
  qint64 capacityBytes_;
};

}  // namespace orvax
