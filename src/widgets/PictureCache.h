#pragma once
// Reading the pictures of a theme once: decoded pictures are kept while their file stays the same,
// and a set of pictures about to be shown together can be decoded side by side on worker threads.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvax {

// The format that a picture's first bytes announce: "png", "bmp" or "gif"; null for anything else.
// Told the format, the image reader goes straight to its reader; left to find it, the reader first
// loads every installed image plugin to ask whether it reads the bytes.
const char* PictureFormat(const QByteArray& bytes);

// The picture in a regular file within the picture read limit; a null pixmap otherwise.
QPixmap ReadPicture(const QString& file);

// From then on, the pictures CachedPicture decodes are kept decoded in `folder` (see PictureStore),
// written by the application's thread pool, and read back from there while their files are
// unchanged, within `capacityBytes`. Called before any picture is asked for, as the workers read
// the store unguarded.
void KeepDecodedPicturesIn(const QString& folder, qint64 capacityBytes);
void KeepNoDecodedPictures();

// The first frame of the animation in a file, kept in that store while the file stays as it was:
// a window can show it in its first frame without loading the animation's reader, a plugin. Named
// after the file as it is when made, before the file is read, so that a frame is never kept for a
// file written since. A GIF shown as a still picture shares the entry, decoding to that frame.
class KeptFirstFrame {
 public:
  explicit KeptFirstFrame(const QString& file);
  std::optional<QImage> Find() const;
  void Keep(const QImage& frame) const;

 private:
  std::optional<QString> entry_;  // none without a store or a regular file
};

// ReadPicture (or the store's copy), decoded once for as long as the file keeps its size and
// modification time. A picture that a live PicturesAhead is decoding is taken from it (waited
// for, or decoded here when no worker has started on it yet), so what comes out never depends on
// the workers' timing.
QPixmap CachedPicture(const QString& file);

// Decodes pictures on the application's thread pool from its construction, for the
// CachedPicture calls made while it lives: a screen's pictures are then decoded in parallel
// instead of one after another. Only the decoding is moved (a pixmap is still made on the
// calling thread); files that cannot be read give what ReadPicture gives. A file changed after
// its decode started is read afresh. What was not asked for by the destruction is dropped,
// and a decode no worker has started by then is not made.
class PicturesAhead {
 public:
  explicit PicturesAhead(const QStringList& files);
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  struct Decode;

 private:
  std::vector<std::pair<QString, std::shared_ptr<Decode>>> decodes_;  // by picture key
};

}  // namespace orvax
