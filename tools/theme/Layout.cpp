#include "Layout.h"

#include <cmath>

namespace orvax::theme {

namespace {

// The design screen and its frame. Buttons hang in a column on the left, under the scanner;
// the program area fills the rest between the top and bottom bands.
constexpr int kDesignWidth = kDesignScreen.width;
constexpr int kMargin = 16;
constexpr int kColumnWidth = 172;
constexpr int kBarThickness = 28;
constexpr int kButtonTop = 216;
constexpr int kButtonHeight = 44;
constexpr int kButtonPitch = 52;

}  // namespace

Layout::Layout(Screen screen) : screen_(screen), scale_(double(screen.width) / kDesignWidth) {}

int Layout::Scaled(int designPixels) const { return int(std::lround(designPixels * scale_)); }

QRect Layout::Scaled(const QRect& design) const {
  const int left = Scaled(design.x());
  const int top = Scaled(design.y());
  const int right = Scaled(design.x() + design.width());
  const int bottom = Scaled(design.y() + design.height());
  return {left, top, right - left, bottom - top};
}

QRect Layout::ProgramArea() const {
  const int left = kMargin + kColumnWidth + kMargin;
  return Scaled(QRect(left, 60, kDesignWidth - kMargin - left, 648));
}

QRect Layout::DesktopMovie() const { return Scaled(QRect(kMargin, 104, kColumnWidth, 100)); }

QRect Layout::DesktopButton(int index) const {
  // All buttons share one size, and so one set of label metrics; only their gaps may differ by a
  // pixel after scaling.
  const QRect first = Scaled(QRect(kMargin, kButtonTop, kColumnWidth, kButtonHeight));
  return first.translated(0, Scaled(kButtonTop + index * kButtonPitch) - first.top());
}

Band Layout::TopBand() const {
  const int y = kMargin;
  return {ScaledElbow(QRect(kMargin, y, 504, 80), kColumnWidth, kBarThickness, false),
          {Scaled(QRect(524, y, 136, kBarThickness)), Scaled(QRect(664, y, 72, kBarThickness))},
          Scaled(QRect(740, y, 240, kBarThickness)),
          Scaled(QRect(984, y, 24, kBarThickness))};
}

Band Layout::BottomBand() const {
  const int y = 724;
  return {ScaledElbow(QRect(kMargin, 688, 344, 64), kColumnWidth, kBarThickness, true),
          {Scaled(QRect(364, y, 196, kBarThickness)), Scaled(QRect(564, y, 56, kBarThickness))},
          Scaled(QRect(628, y, kScreenReadoutDesign.left() - 628, kBarThickness)),
          Scaled(QRect(984, y, 24, kBarThickness))};
}

Elbow Layout::ScaledElbow(const QRect& design, int columnWidth, int barThickness, bool bendsAtBottom) const {
  // Scale the column and the bar where they really sit, so they meet the buttons and segments.
  const int barTop = bendsAtBottom ? design.bottom() + 1 - barThickness : design.top();
  const QRect column = Scaled(QRect(design.left(), barTop, columnWidth, barThickness));
  return {Scaled(design), column.width(), column.height(), bendsAtBottom};
}

}  // namespace orvax::theme
