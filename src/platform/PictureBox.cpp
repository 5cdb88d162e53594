#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPixmap>

namespace orvax {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setMouseTracking(true);
}

void PictureBox::LoadPicture(const QString& file) {
  QPixmap picture;
  picture.load(file);
  setPixmap(picture);
}

void PictureBox::SetBackColor(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void PictureBox::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(event);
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
