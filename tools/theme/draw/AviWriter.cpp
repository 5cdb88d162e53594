/*
 * Builds AVI files in memory. AviFileBytes turns images of one size into padded, bottom-up rows.
 * AviFileFromChunks wraps any frame chunks in RIFF headers, a 'movi' list and an 'idx1' index.
 * WriteAviFile saves the result through QSaveFile. RiffBuilder appends chunks and lists in call
 * order and keeps a stack of size fields to fill in later, so each OpenList needs a matching
 * CloseList, innermost first. Every header field comes from a frame rate that TimingOf accepts and
 * from the size of the largest frame chunk.
 */
#include "AviWriter.h"

#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orvax {

namespace {

constexpr quint32 kHasIndex = 0x10;   // main header flag
constexpr quint32 kKeyFrame = 0x10;   // index entry flag
constexpr quint32 kTimeScale = 1000;  // the stream's rate counts thousandths of a frame per second
// The bounds of the rates TimingOf accepts. At 0.001 frames per second the rate is 1 and a frame
// lasts 1e9 microseconds, which still fits in 32 bits.
constexpr double kFastestFramesPerSecond = 1000;
constexpr double kSlowestFramesPerSecond = 0.001;
constexpr qsizetype kBitmapInfoHeaderSize = 40;
constexpr int kPaletteSize = 256;

// Saturates a 64-bit count into a 32-bit header field: negatives become 0 and anything above
// 4294967295 becomes that maximum.
quint32 Clamped32(qint64 value) { return quint32(std::clamp<qint64>(value, 0, std::numeric_limits<quint32>::max())); }

// RIFF fields are stored little-endian, so values are appended low byte first.
void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

// Chunks and lists in the order they are added; each list's size is filled in when it closes.
class RiffBuilder {
 public:
  // Writes the id, then a zero size field whose offset is pushed for CloseList to fill in, then
  // the four-character form name.
  void OpenList(const char* id, const char* form) {
    bytes_.append(id, 4);
    openSizes_.push_back(bytes_.size());
    Put32(bytes_, 0);
    bytes_.append(form, 4);
  }

  void CloseList() {
    const qsizetype sizeAt = openSizes_.back();
    openSizes_.pop_back();
    // The size counts everything after the size field, the form name included. A list whose form
    // is followed by one chunk with a 4-byte body gets 4 + 8 + 4 = 16.
    qToLittleEndian(quint32(bytes_.size() - sizeAt - 4), bytes_.data() + sizeAt);
  }

  void AddChunk(const char* id, const QByteArray& body) {
    bytes_.append(id, 4);
    Put32(bytes_, quint32(body.size()));
    bytes_ += body;
    // Chunks start on even offsets, so an odd body gets one zero pad byte that its size field does
    // not count.
    if (body.size() & 1) bytes_.append('\0');
  }

  qsizetype Size() const { return bytes_.size(); }
  QByteArray Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
  std::vector<qsizetype> openSizes_;
};

struct Timing {
  quint32 microsecondsPerFrame;
  quint32 rate;  // frames per kTimeScale seconds
};

std::optional<Timing> TimingOf(double framesPerSecond) {
  // The range test is written negated so that NaN, which fails every comparison, is rejected too.
  if (!(framesPerSecond >= kSlowestFramesPerSecond && framesPerSecond <= kFastestFramesPerSecond)) return std::nullopt;
  // At 25 frames per second this gives 40000 microseconds per frame and a rate of 25000.
  return Timing{quint32(std::lround(1e6 / framesPerSecond)), quint32(std::lround(framesPerSecond * kTimeScale))};
}

// Rows are padded to whole 32-bit words. Ten pixels at 24 bits are 240 bits, and (240 + 31) / 32 =
// 8 words, so a row takes 32 bytes.
qint64 RowBytes(const AviVideoFormat& format) { return (qint64(format.size.width()) * format.bitCount + 31) / 32 * 4; }

QByteArray MainHeader(const AviVideoFormat& format, const Timing& timing, qsizetype frames, qsizetype largestFrame) {
  QByteArray header;
  Put32(header, timing.microsecondsPerFrame);
  // The bytes per second are estimated as the largest chunk times the frames per second, which is
  // rate / kTimeScale.
  Put32(header, Clamped32(largestFrame * timing.rate / kTimeScale));  // dwMaxBytesPerSec
  Put32(header, 0);                                                   // dwPaddingGranularity
  Put32(header, kHasIndex);
  Put32(header, quint32(frames));
  Put32(header, 0);  // dwInitialFrames
  Put32(header, 1);  // dwStreams
  Put32(header, Clamped32(largestFrame));
  Put32(header, quint32(format.size.width()));
  Put32(header, quint32(format.size.height()));
  for (int reserved = 0; reserved < 4; ++reserved) Put32(header, 0);
  return header;
}

QByteArray StreamHeader(const AviVideoFormat& format, const Timing& timing, qsizetype frames, qsizetype largestFrame) {
  QByteArray header("vids", 4);
  Put32(header, 0);  // fccHandler: the bitmap header names the compression
  Put32(header, 0);  // dwFlags
  Put16(header, 0);  // wPriority
  Put16(header, 0);  // wLanguage
  Put32(header, 0);  // dwInitialFrames
  Put32(header, kTimeScale);
  Put32(header, timing.rate);
  Put32(header, 0);  // dwStart
  Put32(header, quint32(frames));
  Put32(header, Clamped32(largestFrame));
  Put32(header, 0xFFFFFFFF);  // dwQuality: the default
  Put32(header, 0);           // dwSampleSize: frames vary in size
  Put16(header, 0);
  Put16(header, 0);
  Put16(header, quint16(format.size.width()));
  Put16(header, quint16(format.size.height()));
  return header;
}

QByteArray BitmapInfo(const AviVideoFormat& format, qsizetype largestFrame) {
  QByteArray info;
  Put32(info, kBitmapInfoHeaderSize);
  Put32(info, quint32(format.size.width()));
  // A negative height marks top-down rows. The int is negated before the unsigned cast, so the
  // field carries its value modulo 2^32.
  Put32(info, quint32(format.topDown ? -format.size.height() : format.size.height()));
  Put16(info, 1);  // planes
  Put16(info, quint16(format.bitCount));
  // Compression 1 marks RLE8 and 0 plain rows. The image size is then either the largest chunk or
  // the padded row bytes times the height.
  Put32(info, format.rle8 ? 1 : 0);
  Put32(info, format.rle8 ? Clamped32(largestFrame) : Clamped32(RowBytes(format) * format.size.height()));
  Put32(info, 0);  // pixels per metre, both ways
  Put32(info, 0);
  Put32(info, quint32(format.colours.size()));
  Put32(info, 0);  // all colours are important
  // After the 40-byte header, each palette colour follows as four bytes: blue, green, red and
  // zero.
  for (QRgb colour : format.colours) {
    info.append(char(qBlue(colour)));
    info.append(char(qGreen(colour)));
    info.append(char(qRed(colour)));
    info.append('\0');
  }
  return info;
}

// Offsets count from the 'movi' form name, as readers expect.
QByteArray Index(const char* chunkId, const std::vector<qsizetype>& offsets, const std::vector<QByteArray>& chunks,
                 bool onlyFirstIsKey) {
  QByteArray index;
  // Each chunk gets one 16-byte entry: id, flags, offset and body size. When onlyFirstIsKey is
  // set, which RLE8 passes, only entry 0 carries the key-frame flag.
  for (size_t i = 0; i < chunks.size(); ++i) {
    index.append(chunkId, 4);
    Put32(index, (i == 0 || !onlyFirstIsKey) ? kKeyFrame : 0);
    Put32(index, quint32(offsets[i]));
    Put32(index, quint32(chunks[i].size()));
  }
  return index;
}

QByteArray UncompressedRows(const QImage& frame, const AviVideoFormat& format) {
  // Eight-bit frames go through RGB32 and are then mapped to indices into format.colours. All
  // other frames stay RGB32 for the BGR loop below.
  const QImage source =
      format.bitCount == 8
          ? frame.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, format.colours)
          : frame.convertToFormat(QImage::Format_RGB32);
  const int width = source.width();
  QByteArray rows;
  rows.reserve(RowBytes(format) * source.height());
  // Rows are written bottom row first, which matches the positive height BitmapInfo writes when
  // topDown is false.
  for (int y = source.height() - 1; y >= 0; --y) {
    const qsizetype rowStart = rows.size();
    if (format.bitCount == 8) {
      rows.append(reinterpret_cast<const char*>(source.constScanLine(y)), width);
    } else {
      const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        rows.append(char(qBlue(pixels[x])));
        rows.append(char(qGreen(pixels[x])));
        rows.append(char(qRed(pixels[x])));
      }
    }
    // Pads each row with zeros out to RowBytes. At 8 bits per pixel a 10-pixel row is 10 bytes,
    // and RowBytes is 12, so it gets 2.
    rows.append(RowBytes(format) - (rows.size() - rowStart), '\0');
  }
  return rows;
}

}  // namespace

QByteArray AviFileFromChunks(const AviVideoFormat& format, const std::vector<QByteArray>& frameChunks,
                             double framesPerSecond) {
  const std::optional<Timing> timing = TimingOf(framesPerSecond);
  // A rejected rate or an empty list of chunks returns an empty array, which WriteAviFile reports
  // as failure.
  if (!timing || frameChunks.empty()) return {};
  qsizetype largestFrame = 0;
  for (const QByteArray& chunk : frameChunks) largestFrame = std::max(largestFrame, chunk.size());
  const qsizetype frames = qsizetype(frameChunks.size());

  RiffBuilder riff;
  riff.OpenList("RIFF", "AVI ");
  riff.OpenList("LIST", "hdrl");
  riff.AddChunk("avih", MainHeader(format, *timing, frames, largestFrame));
  riff.OpenList("LIST", "strl");
  riff.AddChunk("strh", StreamHeader(format, *timing, frames, largestFrame));
  riff.AddChunk("strf", BitmapInfo(format, largestFrame));
  riff.CloseList();
  riff.CloseList();

  const char* chunkId = format.rle8 ? "00dc" : "00db";
  riff.OpenList("LIST", "movi");
  // Marks the offset of the 'movi' form name. Index offsets are measured from there, so the first
  // frame chunk lands at offset 4.
  const qsizetype moviForm = riff.Size() - 4;
  std::vector<qsizetype> offsets;
  for (const QByteArray& chunk : frameChunks) {
    offsets.push_back(riff.Size() - moviForm);
    riff.AddChunk(chunkId, chunk);
  }
  riff.CloseList();
  // The index sits after the 'movi' list inside the RIFF list, and the closing CloseList then
  // fills in the size of the whole file.
  riff.AddChunk("idx1", Index(chunkId, offsets, frameChunks, format.rle8));
  riff.CloseList();
  return riff.Bytes();
}

QByteArray AviFileBytes(const std::vector<QImage>& frames, double framesPerSecond, const QList<QRgb>& palette) {
  // An 8-bit index cannot address more than 256 colours, so a longer palette is refused.
  if (frames.empty() || palette.size() > kPaletteSize) return {};
  const QSize size = frames.front().size();
  if (size.isEmpty()) return {};
  // An empty palette selects 24 bits per pixel and any other palette 8 bits.
  AviVideoFormat format{size, false, palette.isEmpty() ? 24 : 8, false, palette};
  std::vector<QByteArray> chunks;
  for (const QImage& frame : frames) {
    // Every frame must match the first frame's size, and a single mismatch discards the whole
    // movie.
    if (frame.size() != size) return {};
    chunks.push_back(UncompressedRows(frame, format));
  }
  return AviFileFromChunks(format, chunks, framesPerSecond);
}

bool WriteAviFile(const QString& path, const std::vector<QImage>& frames, double framesPerSecond,
                  const QList<QRgb>& palette) {
  const QByteArray bytes = AviFileBytes(frames, framesPerSecond, palette);
  if (bytes.isEmpty()) return false;
  QSaveFile file(path);
  // QSaveFile replaces the target only on commit, so a failed open or a short write leaves any
  // existing file as it was.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace orvax
