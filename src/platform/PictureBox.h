#pragma once
// The picture controls of the forms: a still picture from a file, or an animated GIF.

#include <QLabel>
#include <QMovie>
#include <memory>

namespace orvax {

// Shows a picture at its own size from the top-left corner, on its background colour. Buttons
// keep their lit or normal state in that colour.
class PictureBox : public QLabel {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // A file that is missing or unreadable leaves the box empty. Pictures are decoded once and
  // kept while the file stays the same.
  void LoadPicture(const QString& file);
  QString PictureFile() const { return pictureFile_; }
  void SetBackColor(const QColor& colour);
  QColor BackColor() const { return backColor_; }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString pictureFile_;
  QColor backColor_;
};

// Plays a GIF animation in a loop; a missing file shows nothing.
class AnimatedPicture : public QLabel {
  Q_OBJECT
 public:
  explicit AnimatedPicture(QWidget* parent = nullptr);
  void LoadAnimation(const QString& file);
  QMovie* Movie() const { return movie_.get(); }

 private:
  std::unique_ptr<QMovie> movie_;
};

}  // namespace orvax
