#include "platform/PictureBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>

namespace orvax {

namespace {

// A control fresh from the form is neither lit (white) nor normal (black).
const QColor kDesignedColour(0xC0, 0xC0, 0xC0);

// The same picture is shown again and again (every hover swaps two): decode it once for as long
// as the file is unchanged.
QPixmap CachedPicture(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) return QPixmap();
  const QString key = file + u'|' + QString::number(info.size()) + u'|' +
                      QString::number(info.lastModified().toMSecsSinceEpoch());
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture) && picture.load(file)) QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent), backColor_(kDesignedColour) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setMouseTracking(true);
  SetBackColor(backColor_);
}

void PictureBox::LoadPicture(const QString& file) {
  pictureFile_ = file;
  setPixmap(CachedPicture(file));
}

void PictureBox::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

AnimatedPicture::AnimatedPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AnimatedPicture::LoadAnimation(const QString& file) {
  movie_ = std::make_unique<QMovie>(file);
  if (!movie_->isValid()) {
    movie_.reset();
    clear();
    return;
  }
  setMovie(movie_.get());
  movie_->start();
}

}  // namespace orvax
