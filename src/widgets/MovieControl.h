#pragma once
// The movie control of the dialogs, meters and animated buttons: plays an AVI movie (see
// AviMovie) or a range of its frames at the movie's own frame rate, or shows a single frame.

#include <QLabel>
#include <QTimer>
#include <optional>

#include "widgets/AviMovie.h"

namespace orvax {

// Paints the current frame at its own size from the top-left corner. Frames advance on a timer
// of the user-interface thread.
class MovieControl : public QLabel {
  Q_OBJECT
 public:
  explicit MovieControl(QWidget* parent = nullptr);

  // Closes the movie shown, then opens the file and shows its first frame, or starts playing
  // every frame in a loop when automatic play is on. False, with nothing shown, for a file that
  // cannot be read as a supported movie.
  bool Open(const QString& file);
  // Takes effect at the next Open.
  void SetAutoPlay(bool on) { autoPlay_ = on; }
  bool AutoPlay() const { return autoPlay_; }

  // Shows `from` at once, then each frame up to `to` in turn; a negative `to` is the last frame.
  // Numbers past the movie are brought inside it. Without `loop` the last frame stays shown.
  void Play(int from, int to, bool loop);
  // Stops and shows one frame; a number outside the movie is ignored.
  void ShowFrame(int frame);
  // Stops; the current frame stays shown.
  void Stop();
  // Stops and forgets the movie; nothing is shown.
  void Close();

  int FrameCount() const { return movie_ ? movie_->FrameCount() : 0; }
  int CurrentFrame() const { return currentFrame_; }  // -1 without a movie
  bool IsPlaying() const { return timer_.isActive(); }

 signals:
  void frameShown(int frame);

 private:
  void Advance();
  void Show(int frame);

  std::optional<AviMovie> movie_;
  QTimer timer_;
  bool autoPlay_ = false;
  int currentFrame_ = -1;
  int firstFrame_ = 0;
  int lastFrame_ = 0;
  bool loop_ = false;
};

}  // namespace orvax
