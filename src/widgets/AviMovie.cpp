/*
 * Parses a RIFF AVI file held wholly in memory and decodes its first video stream one frame at a
 * time. FromBytes finds the first hdrl and movi lists with ChunkWalker. ReadHeaders and ReadStream
 * pick the first video stream, ReadFormat checks its bitmap header and palette, and CollectFrames
 * records where each of that stream's frame chunks lies. The file's bytes are kept because frames
 * are offsets into them. Frame paints frames into one canvas and records in canvasFrame_ which
 * frame it shows, so that later calls continue from there.
 */
#include "widgets/AviMovie.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <exception>

#include "platform/RegularFile.h"

namespace orvax {

namespace {

constexpr int kMaxSide = 4096;
constexpr qsizetype kMaxFrames = 65535;  // frame numbers are 16-bit in the control's interface
constexpr int kPaletteSize = 256;
constexpr qsizetype kBitmapInfoHeaderSize = 40;
constexpr qsizetype kStreamHeaderRateEnd = 28;  // fccType .. dwRate
constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;

// Packs four characters little-endian, the way U32 reads a chunk id from the file, so the two
// compare equal: "RIFF" gives 0x46464952.
constexpr quint32 FourCc(const char (&text)[5]) {
  return quint32(uchar(text[0])) | quint32(uchar(text[1])) << 8 | quint32(uchar(text[2])) << 16 |
         quint32(uchar(text[3])) << 24;
}

constexpr quint32 kRiff = FourCc("RIFF");
constexpr quint32 kList = FourCc("LIST");

// These readers do no bounds checks: each caller makes sure the bytes from `at` onward exist.
quint32 U32(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); }
quint16 U16(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.data() + at); }
qint32 I32(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<qint32>(bytes.data() + at); }

struct Chunk {
  quint32 id = 0;
  qsizetype body = 0;  // offset of the first byte after the eight-byte header
  qsizetype size = 0;
  quint32 form = 0;  // RIFF and LIST chunks: the four bytes that name their kind

  bool IsList(quint32 kind) const { return id == kList && form == kind; }
  qsizetype ContentsBegin() const { return body + 4; }  // of a RIFF or LIST chunk
  qsizetype End() const { return body + size; }
};

// The chunks of one span, in order. A chunk that claims more bytes than its span holds makes the
// whole span malformed; a missing pad byte or a few stray bytes at the very end do not.
class ChunkWalker {
 public:
  ChunkWalker(QByteArrayView bytes, qsizetype begin, qsizetype end) : bytes_(bytes), at_(begin), end_(end) {}

  std::optional<Chunk> Next() {
    // Fewer than eight bytes left, too few for a header, end the walk without marking the span
    // malformed.
    if (malformed_ || end_ - at_ < 8) return std::nullopt;
    Chunk chunk{U32(bytes_, at_), at_ + 8, qsizetype(U32(bytes_, at_ + 4)), 0};
    const bool isList = chunk.id == kList || chunk.id == kRiff;
    // A chunk at body 100 claiming 50 bytes in a span ending at 140 marks the span malformed; a
    // RIFF or LIST chunk also needs four bytes for its form.
    if (chunk.size > end_ - chunk.body || (isList && chunk.size < 4)) {
      malformed_ = true;
      return std::nullopt;
    }
    if (isList) chunk.form = U32(bytes_, chunk.body);
    // An odd size is followed by a pad byte: size 5 at body 100 puts the next chunk at 106. A
    // missing final pad leaves at_ past end_, which the next call treats as the end.
    at_ = chunk.End() + (chunk.size & 1);
    return chunk;
  }

  bool Malformed() const { return malformed_; }

 private:
  QByteArrayView bytes_;
  qsizetype at_;
  qsizetype end_;
  bool malformed_ = false;
};

struct VideoStream {
  int index = 0;
  quint32 scale = 0;
  quint32 rate = 0;
  QByteArrayView format;  // the body of strf
};

struct Headers {
  quint32 microsecondsPerFrame = 0;  // of the main header; 0 when it does not say
  std::optional<VideoStream> video;  // the first video stream
};

// One stream's header and format, or nothing for a stream that is not video.
std::optional<VideoStream> ReadStream(QByteArrayView bytes, const Chunk& list, int index, bool& malformed) {
  // Only the first strh and the first strf count. The walker's malformed flag goes out through the
  // parameter, so the caller refuses the file even when this stream is not video.
  ChunkWalker walker(bytes, list.ContentsBegin(), list.End());
  std::optional<Chunk> header, format;
  while (std::optional<Chunk> chunk = walker.Next()) {
    if (chunk->id == FourCc("strh") && !header) header = chunk;
    if (chunk->id == FourCc("strf") && !format) format = chunk;
  }
  malformed = walker.Malformed();
  // The stream header's first four bytes name its type; anything but vids, or a header too short
  // to say, is not a video stream.
  if (!header || header->size < 4 || U32(bytes, header->body) != FourCc("vids")) return std::nullopt;
  if (!format) return std::nullopt;
  VideoStream stream{index, 0, 0, bytes.sliced(format->body, format->size)};
  // Scale and rate sit at offsets 20 and 24; a shorter header leaves both 0, and FrameTime then
  // depends on the main header.
  if (header->size >= kStreamHeaderRateEnd) {
    stream.scale = U32(bytes, header->body + 20);
    stream.rate = U32(bytes, header->body + 24);
  }
  return stream;
}

std::optional<Headers> ReadHeaders(QByteArrayView bytes, const Chunk& hdrl) {
  Headers headers;
  // Streams are numbered in the order of their strl lists, non-video ones included, because movi
  // chunk ids carry that number.
  int streams = 0;
  ChunkWalker walker(bytes, hdrl.ContentsBegin(), hdrl.End());
  while (std::optional<Chunk> chunk = walker.Next()) {
    // The main header's frame time is its first field; a later avih replaces an earlier one.
    if (chunk->id == FourCc("avih") && chunk->size >= 4) headers.microsecondsPerFrame = U32(bytes, chunk->body);
    if (!chunk->IsList(FourCc("strl"))) continue;
    bool malformed = false;
    std::optional<VideoStream> stream = ReadStream(bytes, *chunk, streams++, malformed);
    // A damaged strl refuses the whole file, whether or not it holds the video stream.
    if (malformed) return std::nullopt;
    if (stream && !headers.video) headers.video = stream;
  }
  if (walker.Malformed()) return std::nullopt;
  return headers;
}

std::optional<QList<QRgb>> ReadPalette(QByteArrayView format, qsizetype headerSize) {
  // biClrUsed sits at offset 32; 0 means a full 256 entries. Entries follow the header at four
  // bytes each, and only as many as fit are read: headerSize 40 with a 1064-byte format gives
  // (1064 - 40) / 4 = 256.
  const quint32 used = U32(format, 32);
  const qsizetype wanted = used == 0 ? kPaletteSize : qsizetype(used);
  const qsizetype present = std::min(wanted, (format.size() - headerSize) / 4);
  // More than 256 entries claimed, or none present, refuses the format; BlankCanvas pads a short
  // palette with black.
  if (wanted > kPaletteSize || present <= 0) return std::nullopt;
  QList<QRgb> colours;
  for (qsizetype i = 0; i < present; ++i) {
    const auto* entry = reinterpret_cast<const uchar*>(format.data() + headerSize + 4 * i);
    colours << qRgb(entry[2], entry[1], entry[0]);  // stored blue, green, red, reserved
  }
  return colours;
}

bool IsSupported(int bitCount, quint32 compression, bool topDown) {
  if (compression == kUncompressed) return bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
  // Compressed bitmaps are always stored bottom-up.
  return compression == kRle8 && bitCount == 8 && !topDown;
}

std::optional<AviVideoFormat> ReadFormat(QByteArrayView format) {
  if (format.size() < kBitmapInfoHeaderSize) return std::nullopt;
  // biSize must cover at least the 40-byte header and stay within strf, because the palette starts
  // right after it.
  const qsizetype headerSize = U32(format, 0);
  if (headerSize < kBitmapInfoHeaderSize || headerSize > format.size()) return std::nullopt;
  // Read as 64-bit so std::abs of the most negative height cannot overflow; a negative height
  // means the rows run top-down.
  const qint64 width = I32(format, 4);
  const qint64 height = I32(format, 8);
  if (width < 1 || width > kMaxSide || height == 0 || std::abs(height) > kMaxSide) return std::nullopt;

  AviVideoFormat result;
  result.size = QSize(int(width), int(std::abs(height)));
  result.topDown = height < 0;
  // biBitCount sits at offset 14 and biCompression at offset 16.
  result.bitCount = U16(format, 14);
  const quint32 compression = U32(format, 16);
  if (!IsSupported(result.bitCount, compression, result.topDown)) return std::nullopt;
  result.rle8 = compression == kRle8;
  if (result.bitCount == 8) {
    std::optional<QList<QRgb>> colours = ReadPalette(format, headerSize);
    if (!colours) return std::nullopt;
    result.colours = *colours;
  }
  return result;
}

qsizetype RowBytes(const AviVideoFormat& format) {
  // Each stored row is padded to a multiple of four bytes: width 5 at 24 bits is 120 bits, and
  // (120 + 31) / 32 * 4 = 16 bytes.
  return (qsizetype(format.size.width()) * format.bitCount + 31) / 32 * 4;
}

qsizetype FrameBytes(const AviVideoFormat& format) { return RowBytes(format) * format.size.height(); }

// The main header's frame time, else the video stream's rate; 0 when neither says.
qint64 FrameTime(const Headers& headers) {
  if (headers.microsecondsPerFrame > 0) return headers.microsecondsPerFrame;
  // FromBytes has checked that a video stream exists before calling this.
  const VideoStream& video = *headers.video;
  if (video.rate == 0 || video.scale == 0) return 0;
  // With no main-header time, scale 1 and rate 15 give llround(1e6 / 15) = 66667 microseconds.
  return std::llround(1e6 * double(video.scale) / double(video.rate));
}

QImage BlankCanvas(const AviVideoFormat& format) {
  // Formats without a palette decode to 32-bit RGB; 8-bit ones keep an indexed image so both
  // decoders can write palette indices straight in.
  if (format.bitCount != 8) {
    QImage canvas(format.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
  }
  QImage canvas(format.size, QImage::Format_Indexed8);
  QList<QRgb> table = format.colours;
  table.resize(kPaletteSize, qRgb(0, 0, 0));  // indices past the file's palette show black
  canvas.setColorTable(table);
  canvas.fill(0);
  return canvas;
}

QRgb From555(quint16 pixel) {
  // Five bits widen to eight by repeating their top bits below: 31 gives 248 | 7 = 255, and 16
  // gives 128 | 4 = 132.
  auto widen = [](int five) { return (five << 3) | (five >> 2); };
  return qRgb(widen((pixel >> 10) & 31), widen((pixel >> 5) & 31), widen(pixel & 31));
}

}  // namespace

std::optional<AviMovie> AviMovie::Read(const QString& file) {
  FileContents contents = ReadRegularFile(file, read_limits::kMovie);
  if (!contents.Read()) return std::nullopt;
  return FromBytes(std::move(contents.bytes));
}

bool AviMovie::CollectFrames(QByteArrayView bytes, qsizetype begin, qsizetype end, int stream,
                             std::vector<FrameChunk>& frames, int depth) {
  // The stream number becomes the two decimal digits that lead the chunk id: stream 1 gives "01db"
  // for uncompressed frames and "01dc" for compressed ones.
  const char digits[] = {char('0' + stream / 10), char('0' + stream % 10)};
  const quint32 prefix = quint32(uchar(digits[0])) | quint32(uchar(digits[1])) << 8;
  const quint32 uncompressedId = prefix | FourCc("\0\0db");
  const quint32 compressedId = prefix | FourCc("\0\0dc");
  ChunkWalker walker(bytes, begin, end);
  while (std::optional<Chunk> chunk = walker.Next()) {
    // Interleaved files group each moment's chunks in 'rec ' lists, which never nest.
    if (chunk->IsList(FourCc("rec ")) && depth == 0) {
      // At depth 1 a rec list is neither recursed into nor taken as a frame, so it is skipped.
      if (!CollectFrames(bytes, chunk->ContentsBegin(), chunk->End(), stream, frames, depth + 1)) return false;
    } else if (chunk->id == uncompressedId || chunk->id == compressedId) {
      // Reaching the cap refuses the span rather than dropping the frames past it.
      if (qsizetype(frames.size()) == kMaxFrames) return false;
      frames.push_back({chunk->body, chunk->size});
    }
  }
  // Frames found before damage in the span do not save it.
  return !walker.Malformed();
}

std::optional<AviMovie> AviMovie::FromBytes(QByteArray bytes) {
  try {
    // The RIFF form at offset 8 must be AVI before anything is walked.
    if (bytes.size() < 12 || U32(bytes, 0) != kRiff || U32(bytes, 8) != FourCc("AVI ")) return std::nullopt;
    ChunkWalker file(bytes, 0, bytes.size());
    // If the RIFF chunk's declared size overruns the buffer, the walker returns nothing and the
    // file is refused.
    const std::optional<Chunk> riff = file.Next();
    if (!riff) return std::nullopt;

    std::optional<Chunk> hdrl, movi;
    ChunkWalker top(bytes, riff->ContentsBegin(), riff->End());
    while (std::optional<Chunk> chunk = top.Next()) {
      // Only the first hdrl and the first movi list are used.
      if (chunk->IsList(FourCc("hdrl")) && !hdrl) hdrl = chunk;
      if (chunk->IsList(FourCc("movi")) && !movi) movi = chunk;
    }
    if (top.Malformed() || !hdrl || !movi) return std::nullopt;

    const std::optional<Headers> headers = ReadHeaders(bytes, *hdrl);
    // The file is also refused when no stream is video, or when the video stream's number needs
    // three digits.
    if (!headers || !headers->video || headers->video->index > 99) return std::nullopt;
    const std::optional<AviVideoFormat> format = ReadFormat(headers->video->format);
    if (!format) return std::nullopt;

    AviMovie movie;
    movie.format_ = *format;
    movie.microsecondsPerFrame_ = FrameTime(*headers);
    // A movie whose headers give no frame time is refused, which keeps FramesPerSecond from
    // dividing by zero.
    if (movie.microsecondsPerFrame_ <= 0) return std::nullopt;
    if (!CollectFrames(bytes, movi->ContentsBegin(), movi->End(), headers->video->index, movie.frames_, 0))
      return std::nullopt;
    if (movie.frames_.empty()) return std::nullopt;
    const qsizetype frameBytes = FrameBytes(movie.format_);
    // An uncompressed frame shorter than a whole picture is refused, so DecodeRows never reads
    // past its chunk. Empty chunks are allowed and repeat the frame before. RLE8 chunks need no
    // check, because DecodeRle8 stops at their size.
    for (const FrameChunk& frame : movie.frames_)
      if (!movie.format_.rle8 && frame.size != 0 && frame.size < frameBytes) return std::nullopt;

    // Moved only after all parsing; frame offsets index into these bytes.
    movie.bytes_ = std::move(bytes);
    movie.canvas_ = BlankCanvas(movie.format_);
    // A null image here means the canvas could not be allocated.
    if (movie.canvas_.isNull()) return std::nullopt;
    return movie;
  } catch (const std::exception&) {  // out of memory for a frame: refuse the movie, not the program
    return std::nullopt;
  }
}

QImage AviMovie::Frame(int index) {
  if (index < 0 || index >= FrameCount()) return {};
  // The returned image shares the canvas's data. Later decoding writes through scanLine, which
  // detaches, so an earlier copy keeps its picture.
  if (index == canvasFrame_) return canvas_;
  for (int i = FirstFrameToDecode(index); i <= index; ++i) Decode(frames_[size_t(i)]);
  canvasFrame_ = index;
  return canvas_;
}

// An uncompressed frame paints every pixel; an RLE8 frame may paint only what changed, and an
// empty frame chunk repeats the frame before it.
bool AviMovie::StandsAlone(int index) const { return !format_.rle8 && frames_[size_t(index)].size > 0; }

// Goes back from index to the nearest frame that stands alone, and continues after the canvas's
// frame if that lies between. With RLE8, where no frame stands alone: canvas at 3, asking for 5
// decodes 4 and 5, while asking for 2 resets the canvas and decodes 0 to 2.
int AviMovie::FirstFrameToDecode(int index) {
  int first = index;
  while (first >= 0 && !StandsAlone(first)) --first;
  if (canvasFrame_ >= first && canvasFrame_ < index) return canvasFrame_ + 1;
  if (first < 0) {
    canvas_ = BlankCanvas(format_);
    return 0;
  }
  // A standalone frame paints every pixel, so the canvas needs no reset before it.
  return first;
}

void AviMovie::Decode(const FrameChunk& chunk) {
  // An empty chunk leaves the canvas as it is, repeating the frame before.
  if (chunk.size == 0) return;
  const auto* data = reinterpret_cast<const uchar*>(bytes_.constData() + chunk.offset);
  if (format_.rle8)
    DecodeRle8(data, chunk.size);
  else
    DecodeRows(data);
}

void AviMovie::DecodeRows(const uchar* data) {
  const int width = format_.size.width();
  const int height = format_.size.height();
  const qsizetype rowBytes = RowBytes(format_);
  for (int row = 0; row < height; ++row) {
    const uchar* source = data + row * rowBytes;
    // Bottom-up data stores the last row first, so data row 0 lands on the canvas's bottom line.
    uchar* target = canvas_.scanLine(format_.topDown ? row : height - 1 - row);
    auto* pixels = reinterpret_cast<QRgb*>(target);
    switch (format_.bitCount) {
      case 8:
        // 8-bit rows are palette indices, copied straight into the indexed canvas.
        std::memcpy(target, source, size_t(width));
        break;
      case 16:
        // 16-bit pixels are little-endian 5-5-5; 24- and 32-bit pixels are stored blue, green,
        // red.
        for (int x = 0; x < width; ++x) pixels[x] = From555(qFromLittleEndian<quint16>(source + 2 * x));
        break;
      case 24:
        for (int x = 0; x < width; ++x) pixels[x] = qRgb(source[3 * x + 2], source[3 * x + 1], source[3 * x]);
        break;
      case 32:
        for (int x = 0; x < width; ++x) pixels[x] = qRgb(source[4 * x + 2], source[4 * x + 1], source[4 * x]);
        break;
    }
  }
}

// Runs that reach past the right edge lose their overflow; a frame that ends without its end
// code simply stops.
void AviMovie::DecodeRle8(const uchar* data, qsizetype size) {
  const int width = format_.size.width();
  const int height = format_.size.height();
  qint64 x = 0;
  qint64 y = 0;  // rows counted from the bottom
  // Writes one index and moves right; pixels at or past the right edge are dropped but still
  // advance x. The loop condition keeps y below height whenever this runs.
  auto put = [&](uchar index) {
    if (x < width) canvas_.scanLine(int(height - 1 - y))[x] = index;
    ++x;
  };
  qsizetype at = 0;
  // Each step reads a pair: a nonzero count repeats the second byte that many times, and a zero
  // count makes the second byte an escape.
  while (at + 1 < size && y < height) {
    const uchar count = data[at];
    const uchar code = data[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(code);
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of bitmap
      return;
    } else if (code == 2) {  // delta: move right and up
      if (at + 1 >= size) return;
      x += data[at];
      // A delta can carry y to height or beyond, which ends the loop at its next check.
      y += data[at + 1];
      at += 2;
    } else {  // absolute run, padded to a 16-bit boundary
      for (int i = 0; i < code && at < size; ++i) put(data[at++]);
      // Literal runs are padded to an even length: 3 literals are followed by one pad byte.
      at += code & 1;
    }
  }
}

}  // namespace orvax
