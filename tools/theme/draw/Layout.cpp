#include "Layout.h"

#include <algorithm>
#include <cmath>

namespace orvax::theme {

namespace {

// The design screen and its frame. Buttons hang in a column on the left, under the scanner;
// the program area fills the rest between the top and bottom bands.
constexpr int kDesignWidth = kDesignScreen.width;
constexpr int kDesignHeight = kDesignScreen.height;
constexpr int kMargin = 16;
constexpr int kColumnWidth = 172;
constexpr int kBarThickness = 28;
constexpr int kButtonTop = 216;
constexpr int kButtonHeight = 44;
constexpr int kButtonPitch = 52;

// The desktop widens between the bands' first plates and their captions: the program area, the
// plate that crosses the seam and the caption box of the bottom band grow; the captions, the
// readout and the end caps keep to the right edge.
const Stretch kDesktopStretch{{0, {700}}};

}  // namespace

Layout::Layout(Screen screen)
    : screen_(screen),
      scale_(double(screen.height) / kDesignHeight),
      extraWidth_(std::max(0.0, screen.width / scale_ - kDesignWidth)) {}

Layout Layout::Stretched(Stretch stretch) const {
  Layout section = *this;
  section.stretch_ = std::move(stretch);
  return section;
}

int Layout::Scaled(int designPixels) const { return int(std::lround(designPixels * scale_)); }

int Layout::ScaledX(int x, int top) const {
  const auto below = std::ranges::find_if(stretch_, [top](const StretchRow& row) { return row.top > top; });
  if (below == stretch_.begin() || below[-1].seams.empty()) return Scaled(x);
  const std::vector<int>& seams = below[-1].seams;
  const auto passed = std::ranges::count_if(seams, [x](int seam) { return seam <= x; });
  return int(std::lround((x + extraWidth_ * double(passed) / double(seams.size())) * scale_));
}

QRect Layout::Scaled(const QRect& design) const {
  const int left = ScaledX(design.x(), design.y());
  const int top = Scaled(design.y());
  const int right = ScaledX(design.x() + design.width(), design.y());
  const int bottom = Scaled(design.y() + design.height());
  return {left, top, right - left, bottom - top};
}

Layout Layout::Desktop() const { return Stretched(kDesktopStretch); }

QRect Layout::ProgramArea() const {
  const int left = kMargin + kColumnWidth + kMargin;
  return Desktop().Scaled(QRect(left, 60, kDesignWidth - kMargin - left, 648));
}

QRect Layout::DesktopMovie() const { return Desktop().Scaled(QRect(kMargin, 104, kColumnWidth, 100)); }

QRect Layout::DesktopButton(int index) const {
  // All buttons share one size, and so one set of label metrics; only their gaps may differ by a
  // pixel after scaling.
  const QRect first = Desktop().Scaled(QRect(kMargin, kButtonTop, kColumnWidth, kButtonHeight));
  return first.translated(0, Scaled(kButtonTop + index * kButtonPitch) - first.top());
}

Band Layout::TopBand() const {
  const Layout desktop = Desktop();
  const int y = kMargin;
  return {desktop.ScaledElbow(QRect(kMargin, y, 504, 80), kColumnWidth, kBarThickness, false),
          {desktop.Scaled(QRect(524, y, 136, kBarThickness)), desktop.Scaled(QRect(664, y, 72, kBarThickness))},
          desktop.Scaled(QRect(740, y, 240, kBarThickness)),
          desktop.Scaled(QRect(984, y, 24, kBarThickness))};
}

Band Layout::BottomBand() const {
  const Layout desktop = Desktop();
  const int y = 724;
  return {desktop.ScaledElbow(QRect(kMargin, 688, 344, 64), kColumnWidth, kBarThickness, true),
          {desktop.Scaled(QRect(364, y, 196, kBarThickness)), desktop.Scaled(QRect(564, y, 56, kBarThickness))},
          desktop.Scaled(QRect(628, y, kScreenReadoutDesign.left() - 628, kBarThickness)),
          desktop.Scaled(QRect(984, y, 24, kBarThickness))};
}

Elbow Layout::ScaledElbow(const QRect& design, int columnWidth, int barThickness, bool bendsAtBottom) const {
  // Scale the column and the bar where they really sit, so they meet the buttons and segments.
  const int barTop = bendsAtBottom ? design.bottom() + 1 - barThickness : design.top();
  const QRect column = Scaled(QRect(design.left(), barTop, columnWidth, barThickness));
  return {Scaled(design), column.width(), column.height(), bendsAtBottom};
}

}  // namespace orvax::theme
