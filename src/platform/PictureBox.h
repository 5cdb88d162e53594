#pragma once
// The picture controls of the forms: a still picture from a file, or an animated GIF.

#include <QLabel>
#include <QMovie>
#include <memory>

namespace orvax {

// Shows a picture at its own size from the top-left corner, on its background colour.
class PictureBox : public QLabel {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // A file that is missing or unreadable leaves the box empty.
  void LoadPicture(const QString& file);
  void SetBackColor(const QColor& colour);

 signals:
  void mouseMoved(QMouseEvent* event);
  void mousePressed(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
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
