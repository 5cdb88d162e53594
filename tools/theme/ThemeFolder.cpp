#include "ThemeFolder.h"

#include <QDir>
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
  return name;
}

QString ThemeFolder::SaveMovie(const QString& name, const Movie& movie) const {
  WriteAnimatedGif(FilePath(name, ".gif"), movie);
  return name;
}

QString ThemeFolder::SaveAviMovie(const QString& name, const Movie& movie) const {
  const QString file = FilePath(name, ".avi");
  const double framesPerSecond = 100.0 / movie.frameDelayCentiseconds;
  if (!WriteAviFile(file, movie.frames, framesPerSecond))
    throw std::runtime_error("cannot write " + file.toStdString());
  return name;
}

QString ThemeFolder::SaveSound(const QString& name, const Samples& samples) const {
  WriteWave(FilePath(name, ".wav"), samples);
  return name;
}

QString ThemeFolder::FilePath(const QString& name, const char* extension) const {
  return path_ + QLatin1Char('/') + name + QLatin1String(extension);
}

}  // namespace orvax::theme
