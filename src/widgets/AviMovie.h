#pragma once
// Movies for the movie control: RIFF AVI files whose video stream holds uncompressed DIB frames
// (8-bit with a palette, 16-bit 5-5-5, 24-bit, 32-bit) or RLE8 frames. Anything else, and any
// file that is damaged, is refused as a whole rather than shown in part.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace orvax {

// The picture format of a movie's video stream, as its BITMAPINFOHEADER and palette give it.
struct AviVideoFormat {
  QSize size;
  bool topDown = false;  // the top row comes first (a negative biHeight)
  int bitCount = 24;
  bool rle8 = false;    // BI_RLE8 frames; otherwise uncompressed
  QList<QRgb> colours;  // the palette of 8-bit formats, as many entries as the file has
};

class AviMovie {
 public:
  // The movie in a file, or nothing when the file is missing, unreadable, damaged or holds no
  // supported video. Never throws; only a regular file within the movie read limit is read.
  static std::optional<AviMovie> Read(const QString& file);
  // The same for the bytes of a file.
  static std::optional<AviMovie> FromBytes(QByteArray bytes);

  int FrameCount() const { return int(frames_.size()); }
  QSize FrameSize() const { return format_.size; }
  const AviVideoFormat& Format() const { return format_; }
  qint64 MicrosecondsPerFrame() const { return microsecondsPerFrame_; }
  double FramesPerSecond() const { return 1e6 / double(microsecondsPerFrame_); }

  // The picture of one frame (0-based), or a null image for a number outside the movie. RLE8
  // frames only paint what changed since the frame before, so frames are decoded in order from
  // the last one that stands alone: stepping forward is cheap, stepping back decodes again.
  QImage Frame(int index);

 private:
  struct FrameChunk {
    qsizetype offset = 0;
    qsizetype size = 0;
  };

  AviMovie() = default;
  // Adds the frame chunks of one video stream between begin and end; false when the span is
  // damaged or holds too many frames.
  static bool CollectFrames(QByteArrayView bytes, qsizetype begin, qsizetype end, int stream,
                            std::vector<FrameChunk>& frames, int depth);
  bool StandsAlone(int index) const;
  int FirstFrameToDecode(int index);
  void Decode(const FrameChunk& chunk);
  void DecodeRows(const uchar* data);
  void DecodeRle8(const uchar* data, qsizetype size);

  QByteArray bytes_;
  AviVideoFormat format_;
  std::vector<FrameChunk> frames_;
  qint64 microsecondsPerFrame_ = 0;
  QImage canvas_;
  int canvasFrame_ = -1;
};

}  // namespace orvax
