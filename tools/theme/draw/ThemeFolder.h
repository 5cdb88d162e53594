#pragma once
// The folder of a theme's pictures, animations and sounds. Files are named by the theme's own
// names (lower case, no extension); each Save returns the name for the layout line. Once told to
// reuse identical files, a file that comes out the same as one saved before under another name is
// not kept twice: the Save returns the first name.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>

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
  // An uncompressed AVI of 8-bit frames in the movie's palette (MoviePalette), for the movie
  // control.
  QString SaveAviMovie(const QString& name, const Movie& movie) const;
  QString SaveSound(const QString& name, const Samples& samples) const;

  // From now on a file identical to one saved before is not kept: its element names the first.
  void ReuseIdenticalFiles() { reuse_ = true; }

 private:
  QString FilePath(const QString& name, const char* extension) const;
  // The name the file just saved as `name` goes by: its own, or that of an earlier file of the
  // same bytes, in which case it is removed.
  QString Kept(const QString& name, const char* extension) const;

  QString path_;
  // The name of each file saved so far, by a digest of its bytes and its extension.
  mutable std::map<QByteArray, QString> saved_;
  bool reuse_ = false;
};

}  // namespace orvax::theme
