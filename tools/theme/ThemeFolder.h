#pragma once
// The folder of a theme's pictures, animations and sounds. Files are named by the theme's own
// names (lower case, no extension); each Save returns the name for the layout line.

#include <QImage>
#include <QString>

#include "Movie.h"
#include "Tones.h"

namespace orvax::theme {

class ThemeFolder {
 public:
  // Creates the folder when missing; throws std::runtime_error when it cannot.
  explicit ThemeFolder(const QString& path);

  // Each throws std::runtime_error when the file cannot be written.
  QString SavePicture(const QString& name, const QImage& picture) const;
  // An animated GIF, for the picture controls.
  QString SaveMovie(const QString& name, const Movie& movie) const;
  // An uncompressed 24-bit AVI, for the movie control.
  QString SaveAviMovie(const QString& name, const Movie& movie) const;
  QString SaveSound(const QString& name, const Samples& samples) const;

 private:
  QString FilePath(const QString& name, const char* extension) const;

  QString path_;
};

}  // namespace orvax::theme
