#pragma once
// An animation as the theme writes it: frames drawn with a few inks on black.

#include <QColor>
#include <QImage>
#include <vector>

namespace orvax::theme {

struct Movie {
  std::vector<QImage> frames;
  int frameDelayCentiseconds;
  // Every colour the frames are drawn with, on black; blends between black and an ink are the
  // only other colours in the frames.
  std::vector<QColor> inks;
};

}  // namespace orvax::theme
