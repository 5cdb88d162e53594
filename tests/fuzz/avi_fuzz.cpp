// The movie reader: any bytes are refused or give a movie whose every frame decodes, in order and
// out of it, to a picture of the movie's size.
//
// Input: the bytes of an AVI file.

#include "FuzzInput.h"
#include "widgets/AviMovie.h"

using orvax::AviMovie;
using orvax::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<AviMovie> movie = AviMovie::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!movie) return 0;
  Require(movie->FrameCount() > 0 && !movie->FrameSize().isEmpty(), "a movie has frames of some size");
  Require(movie->MicrosecondsPerFrame() > 0, "a movie has a positive frame time");

  const QImage first = movie->Frame(0).copy();
  for (int i = 0; i < movie->FrameCount(); ++i) {
    const QImage frame = movie->Frame(i);
    Require(!frame.isNull() && frame.size() == movie->FrameSize(), "every frame decodes at the movie's size");
  }
  Require(movie->Frame(0) == first, "stepping back to a frame shows it as it was");
  Require(movie->Frame(-1).isNull() && movie->Frame(movie->FrameCount()).isNull(), "no frame outside the movie");
  return 0;
}
