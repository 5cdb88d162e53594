#include "ThemeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "AviWriter.h"
#include "GifWriter.h"

namespace orvax::theme {

ThemeFolder::ThemeFolder(const QString& path) : path_(path) {
  if (!QDir().mkpath(path)) throw std::runtime_error("cannot create " + path.toStdString());
}

QString ThemeFolder::SavePicture(const QString& name, const QImage& picture) const {
  // Compressed: the shell takes a .png where a theme has no .bmp of the name, and the bundled
  // theme is a tenth of its size in bitmaps.
  const QString file = FilePath(name, ".png");
  if (!picture.save(file, "PNG")) throw std::runtime_error("cannot write " + file.toStdString());
  return Kept(name, ".png");
}

QString ThemeFolder::SaveMovie(const QString& name, const Movie& movie) const {
  WriteAnimatedGif(FilePath(name, ".gif"), movie);
  return Kept(name, ".gif");
}

QString ThemeFolder::SaveAviMovie(const QString& name, const Movie& movie) const {
  const QString file = FilePath(name, ".avi");
  const double framesPerSecond = 100.0 / movie.frameDelayCentiseconds;
  // In the palette of the theme's GIFs: a third of the bytes of true colour, and the same look.
  QList<QRgb> palette;
  if (!movie.inks.empty())
    for (const QColor& colour : MoviePalette(movie.inks)) palette << colour.rgb();
  if (!WriteAviFile(file, movie.frames, framesPerSecond, palette))
    throw std::runtime_error("cannot write " + file.toStdString());
  return Kept(name, ".avi");
}

QString ThemeFolder::SaveSound(const QString& name, const Samples& samples) const {
  WriteWave(FilePath(name, ".wav"), samples);
  return name;
}

QString ThemeFolder::Kept(const QString& name, const char* extension) const {
  const QString path = FilePath(name, extension);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read back " + path.toStdString());
  const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) + extension;
  file.close();
  const auto [first, isNew] = saved_.try_emplace(digest, name);
  if (isNew || !reuse_) return name;
  if (first->second != name && !QFile::remove(path)) throw std::runtime_error("cannot remove " + path.toStdString());
  return first->second;
}

QString ThemeFolder::FilePath(const QString& name, const char* extension) const {
  return path_ + QLatin1Char('/') + name + QLatin1String(extension);
}

}  // namespace orvax::theme
