/*
 * Writes a Movie as a looping animated GIF through giflib. MoviePalette builds 256 colours: black,
 * ramps towards each ink, then greys. RampPalette copies them into giflib's colour type, and
 * NearestColour maps each frame pixel to its closest entry. GifOutput owns the file and turns
 * giflib errors into std::runtime_error. WriteAnimatedGif writes the screen descriptor with that
 * global palette, then the loop extension, then every frame, and closes last.
 */
#include "GifWriter.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QHash>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvax::theme {

namespace {

constexpr int kPaletteSize = 256;
constexpr int kColourResolution = 8;

using Palette = std::array<GifColorType, kPaletteSize>;

// For 1 to 255 inks MoviePalette returns exactly 256 colours, so every entry is filled.
Palette RampPalette(const std::vector<QColor>& inks) {
  Palette palette{};
  const std::vector<QColor> colours = MoviePalette(inks);
  for (size_t i = 0; i < colours.size(); ++i)
    palette[i] = {GifByteType(colours[i].red()), GifByteType(colours[i].green()), GifByteType(colours[i].blue())};
  return palette;
}

// Picks the palette index with the least squared RGB distance. Ties keep the lower index, since
// only a strictly smaller distance replaces the best. Each distinct pixel value is searched once,
// then served from cache_.
class NearestColour {
 public:
  explicit NearestColour(const Palette& palette) : palette_(palette) {}

  GifPixelType operator()(QRgb pixel) {
    auto known = cache_.constFind(pixel);
    if (known != cache_.constEnd()) return *known;
    GifPixelType best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < kPaletteSize; ++i) {
      const int dr = qRed(pixel) - palette_[i].Red;
      const int dg = qGreen(pixel) - palette_[i].Green;
      const int db = qBlue(pixel) - palette_[i].Blue;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = GifPixelType(i);
      }
    }
    cache_.insert(pixel, best);
    return best;
  }

 private:
  // A reference, so the palette must outlive this object, as WriteAnimatedGif's local one does.
  const Palette& palette_;
  QHash<QRgb, GifPixelType> cache_;
};

// Runs only when a GifOutput is destroyed without Close, as after a throw; the close error is
// dropped there.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

class GifOutput {
 public:
  explicit GifOutput(const QString& path) : path_(path.toStdString()) {
    // giflib would create the file readable by its owner only; a theme is for everyone to read.
    const int descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0) throw std::runtime_error("cannot write " + path_ + ": " + std::strerror(errno));
    int error = 0;
    // On success the GIF handle owns the descriptor and EGifCloseFile closes it, so only a failed
    // open closes it here.
    gif_.reset(EGifOpenFileHandle(descriptor, &error));
    if (!gif_) {
      close(descriptor);
      Fail(error);
    }
    // GIF89a is required for the graphics control and application extensions written later.
    EGifSetGifVersion(gif_.get(), true);
  }

  void Check(int result) const {
    if (result == GIF_ERROR) Fail(gif_->Error);
  }

  GifFileType* get() const { return gif_.get(); }

  // The trailer is written on close; a failure there is a failed write too.
  void Close() {
    int error = 0;
    // Released first so the deleter cannot close the handle again, even when this throws.
    if (EGifCloseFile(gif_.release(), &error) == GIF_ERROR) Fail(error);
  }

 private:
  [[noreturn]] void Fail(int error) const {
    throw std::runtime_error("cannot write " + path_ + ": " + GifErrorString(error));
  }

  std::string path_;
  GifFile gif_;
};

// The NETSCAPE2.0 application extension is an 11-byte identifier, then a sub-block of id 1 and a
// little-endian loop count of 0, meaning repeat forever.
void PutLoopForever(GifOutput& gif) {
  static const char kApplication[] = "NETSCAPE2.0";
  const GifByteType kRepeatForever[] = {1, 0, 0};
  gif.Check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.Check(EGifPutExtensionBlock(gif.get(), 11, kApplication));
  gif.Check(EGifPutExtensionBlock(gif.get(), sizeof kRepeatForever, kRepeatForever));
  gif.Check(EGifPutExtensionTrailer(gif.get()));
}

void PutFrame(GifOutput& gif, const QImage& frame, int delayCentiseconds, NearestColour& nearest) {
  // No disposal, no user input, the movie's delay and no transparency: each full-size frame covers
  // the one before.
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, delayCentiseconds, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  gif.Check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
  // Placed at the origin, not interlaced, with no local map, so the global palette applies.
  gif.Check(EGifPutImageDesc(gif.get(), 0, 0, frame.width(), frame.height(), false, nullptr));

  // RGB32 makes each scan line an array of QRgb with alpha fixed at 0xff, so cache keys differ
  // only by colour.
  const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
  std::vector<GifPixelType> line(rgb.width());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) line[x] = nearest(pixels[x]);
    gif.Check(EGifPutLine(gif.get(), line.data(), int(line.size())));
  }
}

}  // namespace

std::vector<QColor> MoviePalette(const std::vector<QColor>& inks) {
  std::vector<QColor> palette{QColor(Qt::black)};
  // Two inks give 127 steps each and one grey, which is white; three give 85 each and no greys.
  // Channels truncate, so step 1 of kAmber is (2, 1, 0).
  const int stepsPerInk = (kPaletteSize - 1) / int(inks.size());
  for (const QColor& ink : inks) {
    for (int step = 1; step <= stepsPerInk; ++step)
      palette.emplace_back(ink.red() * step / stepsPerInk, ink.green() * step / stepsPerInk,
                           ink.blue() * step / stepsPerInk);
  }
  const int greys = kPaletteSize - int(palette.size());
  for (int grey = 1; grey <= greys; ++grey)
    palette.emplace_back(255 * grey / greys, 255 * grey / greys, 255 * grey / greys);
  return palette;
}

void WriteAnimatedGif(const QString& path, const Movie& movie) {
  // Empty inks would divide by zero in MoviePalette; without frames there is no screen size.
  if (movie.frames.empty() || movie.inks.empty()) throw std::invalid_argument("a movie needs frames and inks");
  const Palette palette = RampPalette(movie.inks);
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap(GifMakeMapObject(kPaletteSize, palette.data()),
                                                                       GifFreeMapObject);
  if (!colourMap) throw std::runtime_error("out of memory for a GIF palette");

  const QSize size = movie.frames.front().size();
  GifOutput gif(path);
  gif.Check(EGifPutScreenDesc(gif.get(), size.width(), size.height(), kColourResolution, 0, colourMap.get()));
  PutLoopForever(gif);
  NearestColour nearest(palette);
  // One NearestColour serves all frames, so a colour met earlier is never searched again.
  for (const QImage& frame : movie.frames) PutFrame(gif, frame, movie.frameDelayCentiseconds, nearest);
  gif.Close();
}

}  // namespace orvax::theme
