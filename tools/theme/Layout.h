#pragma once
// Where things sit on the desktop. The desktop is designed once for a 1024x768 screen; the other
// screens have the same 4:3 shape, so their layouts are that design scaled by the screen width.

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

// The screens the shell has layout files for.
inline constexpr std::array<Screen, 3> kScreens{{{800, 600}, {1024, 768}, {1152, 864}}};

inline constexpr int kDesktopButtonCount = 9;

// Where the shell writes the real screen's size, in the design: the right end of the bottom band's
// caption, which the desktop's picture leaves to it.
inline constexpr QRect kScreenReadoutDesign{828, 724, 152, 28};

// A corner of the frame: a vertical column that turns into a horizontal bar. The top elbow turns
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

class Layout {
 public:
  explicit Layout(Screen screen);

  Screen screen() const { return screen_; }
  QSize Size() const { return {screen_.width, screen_.height}; }

  // A design length or rectangle on this screen. Rectangles scale their edges, not their sizes,
  // so rectangles that touch in the design still touch here and never overlap.
  int Scaled(int designPixels) const;
  QRect Scaled(const QRect& design) const;

  QRect ProgramArea() const;
  QRect DesktopMovie() const;
  QRect DesktopButton(int index) const;  // 0 to kDesktopButtonCount - 1, top to bottom
  Band TopBand() const;
  Band BottomBand() const;

  // An elbow designed with a column and a bar of the given design sizes, on this screen.
  Elbow ScaledElbow(const QRect& design, int columnWidth, int barThickness, bool bendsAtBottom) const;

 private:
  Screen screen_;
  double scale_;
};

}  // namespace orvax::theme
