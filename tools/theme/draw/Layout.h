#pragma once
// Where things sit on the desktop. The desktop is designed once for a 1024x768 screen. The other
// 4:3 screens scale that design by their height; a wide screen scales it by its height too and
// takes the width left over at the seams each section names (see Stretch), so that program area,
// lists and fields grow wider while keys and pictures keep their size.

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

namespace orvax::theme {

struct Screen {
  int width;
  int height;
};

// The screen the desktop is designed for; the others scale it.
inline constexpr Screen kDesignScreen{1024, 768};

// The screens the shell has layout files for: the 4:3 ones every theme has, and the wide ones.
inline constexpr std::array<Screen, 6> kScreens{
    {{800, 600}, {1024, 768}, {1152, 864}, {1280, 800}, {1366, 768}, {1920, 1080}}};

inline constexpr int kDesktopButtonCount = 9;

// Where the shell writes the real screen's size, in the design: the right end of the bottom band's
// caption, which the desktop's picture leaves to it.
inline constexpr QRect kScreenReadoutDesign{828, 724, 152, 28};

// Where a section's design takes a wide screen's extra width: vertical seams, the extra width
// shared equally among the seams of a row. From a row's `top` down to the next row's, an edge that
// lies at or right of a seam moves right by that seam's share, so that what lies right of a seam
// moves, what crosses it widens and what lies left of every seam stays. A rectangle belongs to the
// row of its top edge. Rows are in order of their tops; above the first nothing moves.
struct StretchRow {
  int top;
  std::vector<int> seams;
};
using Stretch = std::vector<StretchRow>;

// One corner of the frame: a vertical column that turns into a horizontal bar. The top elbow turns
// at its top edge, the bottom one at its bottom edge.
struct Elbow {
  QRect bounds;
  int columnWidth;
  int barThickness;
  bool bendsAtBottom;
};

// One horizontal band of the frame: an elbow, plain bar segments after it, a black box with a
// caption, and an end cap at the right.
struct Band {
  Elbow elbow;
  std::vector<QRect> segments;
  QRect captionBox;
  QRect cap;
};

// A screen, and the stretch of the section being laid out on it: none at first.
class Layout {
 public:
  explicit Layout(Screen screen);

  Screen screen() const { return screen_; }
  QSize Size() const { return {screen_.width, screen_.height}; }

  // The same screen for a section designed in its own pixels, which takes the extra width at
  // `stretch`. Without one (as at first) a section keeps its design's shape on every screen, as
  // dialogs do.
  Layout Stretched(Stretch stretch) const;
  // This screen with the desktop's stretch, for what is placed in the screen's own pixels.
  Layout Desktop() const;

  // A design length on this screen: scaled, never stretched.
  int Scaled(int designPixels) const;
  // A design rectangle on this screen, stretched at the section's seams and scaled. Rectangles
  // scale their edges, not their sizes, so rectangles that touch in the design still touch here
  // and never overlap.
  QRect Scaled(const QRect& design) const;

  // The desktop's own places, whatever section's stretch this layout has.
  QRect ProgramArea() const;
  QRect DesktopMovie() const;
  QRect DesktopButton(int index) const;  // 0 to kDesktopButtonCount - 1, top to bottom
  Band TopBand() const;
  Band BottomBand() const;

  // An elbow designed with a column and a bar of the given design sizes, on this screen.
  Elbow ScaledElbow(const QRect& design, int columnWidth, int barThickness, bool bendsAtBottom) const;

 private:
  // Where a vertical edge at design `x` of a rectangle whose top is at design `top` lands.
  int ScaledX(int x, int top) const;

  Screen screen_;
  double scale_;
  double extraWidth_;  // in design pixels, beyond the design screen's width
  Stretch stretch_;
};

}  // namespace orvax::theme
