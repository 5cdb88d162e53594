// Movies as the movie control meets them: files written by ffmpeg, files written by our own
// writer, a hand-made RLE8 movie, and damaged files, which must all be refused without harm.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AviWriter.h"
#include "support/TempDir.h"
#include "widgets/AviMovie.h"

namespace orvax {
namespace {

using testing::TempDir;

// Two minutes for each ffmpeg run, in milliseconds.
constexpr int kFfmpegPatienceMs = 120000;

// Gives an empty string when ffmpeg is not on the search path; the fixture skips its tests in that
// case.
QString Ffmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

std::string Text(const QString& text) { return text.toStdString(); }

// Runs ffmpeg quietly; its standard output, or nothing (with a failure) when it did not succeed.
std::optional<QByteArray> RunFfmpeg(const QStringList& arguments) {
  QProcess ffmpeg;
  ffmpeg.start(Ffmpeg(), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
  if (!ffmpeg.waitForFinished(kFfmpegPatienceMs) || ffmpeg.exitStatus() != QProcess::NormalExit ||
      ffmpeg.exitCode() != 0) {
    // ffmpeg's standard error is shown in the failure, because "-v error" keeps only its error
    // lines.
    ADD_FAILURE() << "ffmpeg " << Text(arguments.join(' ')) << ": " << ffmpeg.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return ffmpeg.readAllStandardOutput();
}

// Every frame of a movie as ffmpeg decodes it.
std::vector<QImage> FfmpegFrames(const QString& movie, const QSize& size) {
  const std::optional<QByteArray> rgb = RunFfmpeg({"-i", movie, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
  std::vector<QImage> frames;
  // Raw rgb24 gives three bytes per pixel with no row padding: a 31x21 frame takes 31 * 21 * 3 =
  // 1953 bytes. The qsizetype cast does the product in the wider type.
  const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
  // A trailing piece shorter than a whole frame is dropped. When ffmpeg failed, `rgb` is empty and
  // no frame is made.
  for (qsizetype at = 0; rgb && at + frameBytes <= rgb->size(); at += frameBytes) {
    const auto* data = reinterpret_cast<const uchar*>(rgb->constData() + at);
    // The QImage only wraps the bytes of `rgb`; convertToFormat makes an image with its own
    // pixels, so each frame outlives the buffer.
    frames.push_back(QImage(data, size.width(), size.height(), size.width() * 3, QImage::Format_RGB888)
                         .convertToFormat(QImage::Format_RGB32));
  }
  return frames;
}

// Where two pictures first differ, for a failure message; empty when they are the same.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
  // Sizes are compared first, so the pixel loop never reads outside the smaller picture.
  if (actual.size() != expected.size()) return "the sizes differ";
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y))
        return QStringLiteral("at (%1,%2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name())
            .toStdString();
  // An empty string means no difference, which lets callers write EXPECT_EQ(..., "").
  return {};
}

void ExpectSameFrames(AviMovie& movie, const std::vector<QImage>& expected) {
  // ASSERT rather than EXPECT: with different counts the loop would index past `expected`.
  ASSERT_EQ(movie.FrameCount(), int(expected.size()));
  for (int i = 0; i < movie.FrameCount(); ++i)
    EXPECT_EQ(FirstDifference(movie.Frame(i), expected[size_t(i)]), "") << "frame " << i;
}

// Frames whose every pixel differs from its neighbours and from the other frames.
std::vector<QImage> TestPattern(const QSize& size, int frames) {
  std::vector<QImage> pattern;
  for (int f = 0; f < frames; ++f) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 19 + f * 7, y * 31, (x * y + f * 50) % 256));
    pattern.push_back(image);
  }
  return pattern;
}

// RIFF and AVI fields are little-endian, so values are stored low byte first whatever the host
// order.
void Poke32(QByteArray& bytes, qsizetype at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }

// Where the body of the first chunk with this id starts.
qsizetype BodyOf(const QByteArray& bytes, const char* id) { return bytes.indexOf(id) + 8; }

class FfmpegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests that need ffmpeg are skipped, not failed, on machines without it.
    if (Ffmpeg().isEmpty()) GTEST_SKIP() << "ffmpeg is not installed (scripts/setup installs it)";
  }

  TempDir dir_;
};

struct FfmpegMovie {
  const char* name;
  const char* pixelFormat;
  QSize size;
  bool bottomUp;
  int bitCount;
};

// Lets gtest print a case by its short name instead of its raw bytes.
void PrintTo(const FfmpegMovie& movie, std::ostream* out) { *out << movie.name; }

class FfmpegMovies : public FfmpegTest, public ::testing::WithParamInterface<FfmpegMovie> {};

// ffmpeg writes raw frames top-down unless told to mark them bottom-up; odd widths need row padding.
TEST_P(FfmpegMovies, DecodeAsFfmpegDecodesThem) {
  const FfmpegMovie& c = GetParam();
  const QString file = dir_.Path(QStringLiteral("movie.avi"));
  QStringList arguments{
      "-f",        "lavfi",
      "-i",        QStringLiteral("testsrc=size=%1x%2:rate=5").arg(c.size.width()).arg(c.size.height()),
      "-frames:v", "3",
      "-c:v",      "rawvideo",
      "-pix_fmt",  c.pixelFormat};
  // Without this flag ffmpeg marks raw RGB frames top-down; with it the rows are stored bottom-up.
  if (c.bottomUp)
    arguments << "-flipped_raw_rgb"
              << "1";
  // The output file must be the last argument, after every option.
  ASSERT_TRUE(RunFfmpeg(arguments << file));

  std::optional<AviMovie> movie = AviMovie::Read(file);
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->FrameSize(), c.size);
  EXPECT_EQ(movie->Format().bitCount, c.bitCount);
  EXPECT_EQ(movie->Format().topDown, !c.bottomUp);
  // Five frames per second matches the "rate=5" given to the test source.
  EXPECT_DOUBLE_EQ(movie->FramesPerSecond(), 5.0);
  // ffmpeg's own decoding of the same file is the reference, so the check covers row order,
  // padding and palette lookup together.
  ExpectSameFrames(*movie, FfmpegFrames(file, c.size));
}

// The name generator uses each case's `name`, so a test reads as, for example,
// PixelFormats/FfmpegMovies.DecodeAsFfmpegDecodesThem/Bgr24OddWidth.
INSTANTIATE_TEST_SUITE_P(PixelFormats, FfmpegMovies,
                         ::testing::Values(FfmpegMovie{"Bgr24", "bgr24", {32, 24}, false, 24},
                                           FfmpegMovie{"Bgr24OddWidth", "bgr24", {31, 21}, false, 24},
                                           FfmpegMovie{"Bgr24BottomUp", "bgr24", {31, 21}, true, 24},
                                           FfmpegMovie{"Palette8", "pal8", {31, 21}, false, 8},
                                           FfmpegMovie{"Palette8BottomUp", "pal8", {31, 21}, true, 8},
                                           FfmpegMovie{"Rgb555", "rgb555le", {31, 21}, false, 16},
                                           FfmpegMovie{"Bgrx32", "bgra", {31, 21}, false, 32}),
                         [](const ::testing::TestParamInfo<FfmpegMovie>& info) {
                           return std::string(info.param.name);
                         });

// Palette index 0 to 3 maps to these colours in order, in FromIndices and in the 8-bit movies.
const QList<QRgb> kFourColours{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(40, 60, 255)};

// An image of palette indices, one string per row from the top: '0' to '3'.
QImage FromIndices(const std::vector<std::string>& rows, const QList<QRgb>& palette = kFourColours) {
  // The width comes from the first row, so `rows` must not be empty and all its rows need the same
  // length.
  QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, palette[rows[size_t(y)][size_t(x)] - '0']);
  return image;
}

TEST(AviWriter, WhatItWritesReadsBackUnchanged) {
  const std::vector<QImage> pattern = TestPattern({13, 7}, 3);
  const std::vector<QImage> painted = {FromIndices({"0123", "3210"}), FromIndices({"1111", "2222"})};
  const struct {
    const char* name;
    std::vector<QImage> frames;
    QList<QRgb> palette;
    double framesPerSecond;
  } cases[] = {
      {"24-bit, odd width", pattern, {}, 12.5},
      {"8-bit", painted, kFourColours, 10},
  };
  for (const auto& c : cases) {
    // The bytes go straight back through the reader without a file, so any change along the way
    // shows up as a frame difference.
    std::optional<AviMovie> movie = AviMovie::FromBytes(AviFileBytes(c.frames, c.framesPerSecond, c.palette));
    ASSERT_TRUE(movie) << c.name;
    EXPECT_DOUBLE_EQ(movie->FramesPerSecond(), c.framesPerSecond) << c.name;
    // An empty palette makes the writer produce 24-bit frames; a palette makes it produce 8-bit
    // indices.
    EXPECT_EQ(movie->Format().bitCount, c.palette.isEmpty() ? 24 : 8) << c.name;
    ExpectSameFrames(*movie, c.frames);
  }
}

TEST(AviWriter, PaletteMoviesTakeTheNearestColour) {
  // Each colour lies near one entry of kFourColours, such as (230, 30, 20) near red (255, 0, 0),
  // so each pixel must come back as that exact entry.
  const QImage offPalette =
      FromIndices({"01", "23"}, {qRgb(20, 10, 0), qRgb(230, 30, 20), qRgb(10, 180, 30), qRgb(60, 60, 230)});
  std::optional<AviMovie> movie = AviMovie::FromBytes(AviFileBytes({offPalette}, 10, kFourColours));
  ASSERT_TRUE(movie);
  EXPECT_EQ(FirstDifference(movie->Frame(0), FromIndices({"01", "23"})), "");
}

TEST(AviWriter, RefusesWhatItCannotWrite) {
  const std::vector<QImage> two = TestPattern({4, 4}, 2);
  // An 8-bit index can select at most 256 colours, so 257 is one too many.
  const QList<QRgb> tooManyColours(257, qRgb(1, 2, 3));
  // Refused in order: no frames, frames of two sizes (4x4 and 5x4), a zero rate and a negative
  // rate, and an oversized palette. Each gives empty bytes.
  EXPECT_TRUE(AviFileBytes({}, 10).isEmpty());
  EXPECT_TRUE(AviFileBytes({two[0], TestPattern({5, 4}, 1)[0]}, 10).isEmpty());
  EXPECT_TRUE(AviFileBytes(two, 0).isEmpty());
  EXPECT_TRUE(AviFileBytes(two, -5).isEmpty());
  EXPECT_TRUE(AviFileBytes(two, 10, tooManyColours).isEmpty());
  TempDir dir;
  // Writing into a folder that does not exist reports failure.
  EXPECT_FALSE(WriteAviFile(dir.Path("missing/folder/movie.avi"), two, 10));
}

TEST_F(FfmpegTest, FfmpegReadsOurFilesAsWeWroteThem) {
  const std::vector<QImage> pattern = TestPattern({13, 7}, 3);
  const std::vector<QImage> painted = {FromIndices({"0123", "3210", "1122"}), FromIndices({"1111", "2222", "3333"})};
  ASSERT_TRUE(WriteAviFile(dir_.Path("rgb.avi"), pattern, 10));
  ASSERT_TRUE(WriteAviFile(dir_.Path("palette.avi"), painted, 10, kFourColours));
  const std::vector<QImage> rgb = FfmpegFrames(dir_.Path("rgb.avi"), {13, 7});
  // The 8-bit movie is decoded at the 4x3 size of the pictures it was written from.
  const std::vector<QImage> palette = FfmpegFrames(dir_.Path("palette.avi"), {4, 3});
  ASSERT_EQ(rgb.size(), pattern.size());
  ASSERT_EQ(palette.size(), painted.size());
  for (size_t i = 0; i < rgb.size(); ++i) EXPECT_EQ(FirstDifference(rgb[i], pattern[i]), "") << "24-bit frame " << i;
  for (size_t i = 0; i < palette.size(); ++i)
    EXPECT_EQ(FirstDifference(palette[i], painted[i]), "") << "8-bit frame " << i;
}

TEST(AviMovie, FrameTimeComesFromTheMainHeaderElseTheStreamRate) {
  const QByteArray tenPerSecond = AviFileBytes(TestPattern({4, 4}, 2), 10);
  QByteArray mainSaysFour = tenPerSecond;
  // The main header gives microseconds per frame, so 250000 means 1000000 / 250000 = 4 frames per
  // second and overrides the stream's rate of 10.
  Poke32(mainSaysFour, BodyOf(mainSaysFour, "avih"), 250000);
  QByteArray mainSilent = tenPerSecond;
  // With zero in the main header, the rate falls back to the stream header and stays 10.
  Poke32(mainSilent, BodyOf(mainSilent, "avih"), 0);
  QByteArray neitherSays = mainSilent;
  // Offset 24 in the stream header is its rate field. With it zeroed as well, no frame time is
  // left and the movie is refused.
  Poke32(neitherSays, BodyOf(neitherSays, "strh") + 24, 0);

  EXPECT_DOUBLE_EQ(AviMovie::FromBytes(mainSaysFour)->FramesPerSecond(), 4.0);
  EXPECT_DOUBLE_EQ(AviMovie::FromBytes(mainSilent)->FramesPerSecond(), 10.0);
  EXPECT_FALSE(AviMovie::FromBytes(neitherSays));
}

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  // Each value is cut to one byte.
  for (int value : values) bytes.append(char(value));
  return bytes;
}

QByteArray Rle8File(const std::vector<QByteArray>& frames) {
  // Builds an 8x4 bottom-up movie of RLE8-coded 8-bit frames with the four-colour palette, at ten
  // frames per second.
  return AviFileFromChunks({{8, 4}, false, 8, true, kFourColours}, frames, 10);
}

// An 8x4 RLE8 movie: a full first frame, then a frame that changes two pixels through a delta.
// Rows are coded from the bottom up.
const QByteArray kRleFirstFrame = Bytes({
    0x08, 0x01, 0x00, 0x00,                                      // bottom row: eight 1s; end of line
    0x00, 0x05, 0x02, 0x03, 0x02, 0x03, 0x02, 0x00, 0x03, 0x01,  // absolute 23232 (padded), three 1s
    0x00, 0x00,                                                  // end of line
    0x04, 0x03, 0x00, 0x00,                                      // four 3s, the rest untouched
    0x08, 0x02, 0x00, 0x01,                                      // top row: eight 2s; end of bitmap
});
const QByteArray kRleDeltaFrame = Bytes({0x00, 0x02, 0x03, 0x01, 0x02, 0x00, 0x00, 0x01});  // 3 right, 1 up: two 0s
// FromIndices rows run from the top, so the last string is the bottom row, the first one coded.
const QImage kRleFirstPicture = FromIndices({"22222222", "33330000", "23232111", "11111111"});
// Only the third row from the top differs from the first picture: its pixels at columns 3 and 4
// turn to 0.
const QImage kRleDeltaPicture = FromIndices({"22222222", "33330000", "23200111", "11111111"});

TEST(Rle8Movie, DeltaFramesPaintOverTheFrameBefore) {
  // The empty third frame repeats the second.
  std::optional<AviMovie> movie = AviMovie::FromBytes(Rle8File({kRleFirstFrame, kRleDeltaFrame, QByteArray()}));
  ASSERT_TRUE(movie);
  // The format reports RLE8 coding, so these frames went through the run-length decoder and not
  // the raw path.
  EXPECT_TRUE(movie->Format().rle8);
  ExpectSameFrames(*movie, {kRleFirstPicture, kRleDeltaPicture, kRleDeltaPicture});
}

TEST(Rle8Movie, FramesCanBeVisitedInAnyOrder) {
  std::optional<AviMovie> movie = AviMovie::FromBytes(Rle8File({kRleFirstFrame, kRleDeltaFrame, QByteArray()}));
  ASSERT_TRUE(movie);
  // Jumping back and forth, and asking for the same frame twice, must give the same pictures as
  // playing in order, since each delta frame builds on the frames before it.
  for (int frame : {2, 0, 1, 1, 0, 2})
    EXPECT_EQ(FirstDifference(movie->Frame(frame), frame == 0 ? kRleFirstPicture : kRleDeltaPicture), "")
        << "frame " << frame;
  // Indices past either end give a null image instead of failing.
  EXPECT_TRUE(movie->Frame(3).isNull());
  EXPECT_TRUE(movie->Frame(-1).isNull());
}

// Damaged codes cannot paint outside the picture: a run past the right edge loses its overflow, a
// delta past the top ends the frame, and a frame cut short paints what it has.
TEST(Rle8Movie, DamagedCodesStayInsideThePicture) {
  const QByteArray overflowing = Bytes({0xFF, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0xFF, 0x05, 0x01});
  const QByteArray cutShort = Bytes({0x00, 0x09, 0x01});
  std::optional<AviMovie> movie = AviMovie::FromBytes(Rle8File({kRleFirstFrame, overflowing, cutShort}));
  ASSERT_TRUE(movie);
  // Set against the first picture, only the bottom row changes. The third frame starts from this
  // damaged frame and changes only its leftmost bottom pixel.
  EXPECT_EQ(FirstDifference(movie->Frame(1), FromIndices({"22222222", "33330000", "23232111", "33333333"})), "");
  EXPECT_EQ(FirstDifference(movie->Frame(2), FromIndices({"22222222", "33330000", "23232111", "13333333"})), "");
}

TEST_F(FfmpegTest, FfmpegDecodesOurRle8MovieAsWeDo) {
  QFile file(dir_.Path("rle.avi"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Rle8File({kRleFirstFrame, kRleDeltaFrame}));
  file.close();
  std::optional<AviMovie> movie = AviMovie::Read(file.fileName());
  ASSERT_TRUE(movie);
  // The reference is ffmpeg's decoding of the same hand-coded bytes, so both decoders must agree
  // on runs, absolute codes and deltas.
  ExpectSameFrames(*movie, FfmpegFrames(file.fileName(), {8, 4}));
}

// Each case spoils a small valid movie in one way.
TEST(AviMovie, RefusesDamagedAndUnsupportedFiles) {
  // A two-frame 4x3 24-bit movie; every case below, except those built with withFormat or
  // AviFileFromChunks, damages a copy of it.
  const QByteArray valid = AviFileBytes(TestPattern({4, 3}, 2), 10);
  const AviVideoFormat rgb{{4, 3}, false, 24, false, {}};
  // 48 zero bytes, more than the 36 that 4x3 pixels take at three bytes each, so these frames are
  // never too short.
  const QByteArray fullFrame(16 * 3, '\0');
  auto spoiled = [&](const std::function<void(QByteArray&)>& spoil) {
    QByteArray bytes = valid;
    spoil(bytes);
    return bytes;
  };
  // Writes a movie from scratch with one format field changed, for formats the writer itself would
  // not produce.
  auto withFormat = [&](const std::function<void(AviVideoFormat&)>& change) {
    AviVideoFormat format = rgb;
    change(format);
    return AviFileFromChunks(format, {fullFrame}, 10);
  };
  // Offsets into the bitmap header that starts the format chunk: 0 its size, 4 width, 8 height, 14
  // bit count, 16 compression.
  auto strfField = [&](qsizetype offset, quint32 value) {
    return spoiled([=](QByteArray& b) { Poke32(b, BodyOf(b, "strf") + offset, value); });
  };
  const struct {
    const char* name;
    // The RIFF size counts the bytes after its own eight-byte header, so writing the whole file
    // size at offset 4 claims eight bytes past the end.
    QByteArray bytes;
  } cases[] = {
      {"empty file", QByteArray()},
      {"only the RIFF header", valid.left(12)},
      {"another RIFF kind", spoiled([](QByteArray& b) { b.replace(8, 4, "WAVE"); })},
      {"not RIFF", spoiled([](QByteArray& b) { b.replace(0, 4, "RIFX"); })},
      {"RIFF size past the end", spoiled([](QByteArray& b) { Poke32(b, 4, quint32(b.size())); })},
      {"audio only", spoiled([](QByteArray& b) { b.replace("vids", "auds"); })},
      {"frames of another stream", spoiled([](QByteArray& b) { b.replace("00db", "01db"); })},
      {"no movie list", spoiled([](QByteArray& b) { b.replace("movi", "mova"); })},
      {"no header list", spoiled([](QByteArray& b) { b.replace("hdrl", "hdrx"); })},
      {"empty format chunk", spoiled([](QByteArray& b) { Poke32(b, b.indexOf("strf") + 4, 0); })},
      {"header list shorter than its kind", spoiled([](QByteArray& b) { Poke32(b, b.indexOf("hdrl") - 4, 2); })},
      {"frame chunk size past the end", spoiled([](QByteArray& b) { Poke32(b, b.indexOf("00db") + 4, 0xFFFFFFFF); })},
      {"bitmap header size zero", strfField(0, 0)},
      {"bitmap header larger than its chunk", strfField(0, 41)},
      {"zero width", strfField(4, 0)},
      {"negative width", strfField(4, quint32(-4))},
      {"zero height", strfField(8, 0)},
      {"huge dimensions", withFormat([](AviVideoFormat& f) {
         // 100000 x 100000 is 10^10 pixels, which must be refused before any attempt to allocate
         // them.
         f.size = {100000, 100000};
       })},
      {"huge top-down height", strfField(8, quint32(INT32_MIN))},
      {"JPEG frames", strfField(16, qFromLittleEndian<quint32>("MJPG"))},
      {"bit fields", strfField(16, 3)},
      {"4-bit pixels", strfField(14, 4)},
      {"RLE8 stored top-down", withFormat([](AviVideoFormat& f) {
         // RLE8 frames combined with a top-down picture are refused, unlike the same frames stored
         // bottom-up.
         f = {{4, 3}, true, 8, true, kFourColours};
       })},
      {"8-bit without a palette", withFormat([](AviVideoFormat& f) { f.bitCount = 8; })},
      {"palette of 300 colours", withFormat([](AviVideoFormat& f) {
         f.bitCount = 8;
         // 300 entries, more than an 8-bit index can address.
         f.colours = QList<QRgb>(300);
       })},
      {"frame shorter than its picture", AviFileFromChunks(rgb, {QByteArray(5, '\0')}, 10)},
  };
  // Every damaged case must be refused, not read in part.
  for (const auto& c : cases) EXPECT_FALSE(AviMovie::FromBytes(c.bytes)) << c.name;
  // Checks that the untouched movie is read, so each refusal above comes from its one change.
  EXPECT_TRUE(AviMovie::FromBytes(valid)) << "the movie the cases spoil";
}

TEST(AviMovie, RefusesEveryTruncation) {
  const QByteArray valid = AviFileBytes(TestPattern({4, 3}, 2), 10);
  // Each length from zero up to one byte short of the whole movie is tried, so every field and
  // chunk is cut somewhere.
  for (qsizetype length = 0; length < valid.size(); ++length)
    EXPECT_FALSE(AviMovie::FromBytes(valid.left(length))) << "cut at " << length << " of " << valid.size();
}

TEST(AviMovie, RefusesWhatIsNoMovieFile) {
  TempDir dir;
  QFile huge(dir.Path("huge.avi"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(AviFileBytes(TestPattern({4, 3}, 2), 10));
  // Growing the file to 1 GiB (1 << 30) leaves a valid movie at its start followed by zeros.
  ASSERT_TRUE(huge.resize(qint64(1) << 30));  // sparse: no disk is used
  huge.close();
  EXPECT_FALSE(AviMovie::Read(dir.Path("missing.avi")));
  // An empty path names no file, and the reader refuses it like a missing one.
  EXPECT_FALSE(AviMovie::Read(dir.Path("")));
  EXPECT_FALSE(AviMovie::Read(huge.fileName()));
}

}  // namespace
}  // namespace orvax
