#pragma once
// Small database folders for the tests: entries, pictures and sounds written into a scratch
// program directory.

#include <QColor>
#include <QDir>
#include <QImage>
#include <string>

#include "support/TempDir.h"

namespace orvax::testing {

// A one-pixel red GIF.
inline const std::string kTinyGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
    "\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

class DatabaseFiles {
 public:
  explicit DatabaseFiles(const TempDir& dir) : dir_(dir) {}

  // Writes database/`path` (for example "federation/zeta.txt") with exactly these bytes.
  void Write(const QString& path, const std::string& bytes) const {
    QDir().mkpath(QFileInfo(Path(path)).path());
    dir_.Write(QStringLiteral("database/") + path, bytes);
  }
  void WriteBmp(const QString& path, const QColor& colour, const QSize& size = {8, 6}) const {
    QDir().mkpath(QFileInfo(Path(path)).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(Path(path), "BMP");
  }
  QString Path(const QString& path) const { return dir_.Path(QStringLiteral("database/") + path); }

 private:
  const TempDir& dir_;
};

}  // namespace orvax::testing
