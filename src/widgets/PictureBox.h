#pragma once
// The picture controls of the forms: a still picture from a file, or an animated GIF.

#include <QBuffer>
#include <QKeySequence>
#include <QLabel>
#include <QMovie>
#include <QPainterPath>
#include <QTimer>
#include <memory>

class QShortcut;

namespace orvax {

// Shows a picture at its own size from the top-left corner, on its background colour. Buttons
// keep their lit or normal state in that colour. A box that takes the focus is a button: it shows
// the focus as an outline, and Enter or Space clicks it as the mouse does.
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
  void SetFocusColour(const QColor& colour) { focusColour_ = colour; }
  // A repeating button clicks when pressed, then again after 400 ms and every 80 ms while the
  // mouse button or the key is held, like a spin box; others click when released.
  void SetAutoRepeat(bool repeat);
  // The keys that click the button wherever the focus is in its window while the button is on
  // show (Alt+letter); empty keys click nothing. Where buttons on show share the keys, the one
  // nested deepest takes them: a view's key before its panel's, a panel's before the desktop's.
  void SetAccelerator(const QKeySequence& keys);
  QKeySequence Accelerator() const;

  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 80;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool Activates(const QKeyEvent& event) const;
  // The outline of the key in `picture`, empty when it fills its box.
  QPainterPath KeyShape(const QPixmap& picture);
  void Press();
  void Release(bool click);
  // The keys were pressed while other buttons on show have them too.
  void ClickDeepestSharing();

  QString pictureFile_;
  QColor backColor_;
  QColor focusColour_ = Qt::white;
  bool autoRepeat_ = false;
  bool keyHeld_ = false;              // Enter or Space went down on this button
  QShortcut* accelerator_ = nullptr;  // made at the first accelerator
  qint64 shapeOf_ = 0;                // the picture whose key shape_ is
  QPainterPath shape_;
  QTimer repeat_;
};

// Plays a GIF animation in a loop from the top-left corner; a missing file, or anything but a
// regular file within the picture read limit, shows nothing. The idle
// desktop does little else, so a frame costs one picture drawn: a frame that covers the control
// with no transparent pixel is painted alone, without the pictures beneath it.
class AnimatedPicture : public QWidget {
  Q_OBJECT
 public:
  explicit AnimatedPicture(QWidget* parent = nullptr);
  void LoadAnimation(const QString& file);
  // For a window yet to show its first frame: the animation's first frame as kept at an earlier
  // start is shown, and the animation itself is loaded right after that window's first frame, so
  // its reader (a plugin) is not loaded before it. With none kept, it is loaded now and its first
  // frame kept for the next start.
  void LoadAnimationAfterFirstFrame(const QString& file);
  // Null while only a kept first frame shows.
  QMovie* Movie() const { return movie_.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Unload();
  QPixmap Frame() const;
  void FrameChanged();

  QBuffer animation_;  // the file's bytes, read once: the movie replays them
  std::unique_ptr<QMovie> movie_;
  QPixmap keptFrame_;  // shown until the movie is loaded
  int loads_ = 0;      // a load waiting for the first frame is dropped when another came after it
};

}  // namespace orvax
