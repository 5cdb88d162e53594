#pragma once
// The colours of the Default theme: one luminous accent per panel on near-black glass, and one
// neutral for text. Every other shade is an accent dimmed towards black, so that pictures and
// movies share a few inks.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace orvax::theme {

inline const QColor kConsoleBlack{5, 7, 11};
// The neutral: text on the dark glass, lists, entry fields and labels.
inline const QColor kReadout{222, 232, 244};

// The accents. The desktop takes sky, the organizer amber; the dialogs each take one.
inline const QColor kAmber{255, 168, 44};
inline const QColor kLilac{176, 128, 255};
inline const QColor kSky{64, 178, 255};
inline const QColor kTeal{36, 222, 190};
// The explorer's.
inline const QColor kLime{156, 226, 64};
// The engineering panel's.
inline const QColor kRose{255, 92, 176};
// The browser's.
inline const QColor kGold{240, 224, 96};
// Kept for what cannot be undone: leaving, shutting down, deleting.
inline const QColor kCoral{255, 88, 72};

// The requester's signal lights: how serious a message is, at a glance.
inline const QColor kSignalGreen{70, 215, 105};
inline const QColor kSignalYellow{250, 208, 60};
inline const QColor kSignalRed{240, 64, 52};

// Quiet tones for the empty program area and the wells' rims, so panels stand out when they
// slide in.
inline const QColor kGridLine{16, 24, 36};
inline const QColor kFrameLine{44, 62, 92};

// The colour dimmed towards black (factor below 1) or driven harder (above 1, clipped).
inline QColor Scaled(const QColor& colour, double factor) {
  auto channel = [&](int value) { return std::clamp(int(std::lround(value * factor)), 0, 255); };
  return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

// `share` of the way from one colour to the other.
inline QColor Mixed(const QColor& from, const QColor& to, double share) {
  auto channel = [&](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

// The white-hot core of a glowing line in that colour: full strength with a touch of white, so
// that it still reads as the colour, only hotter.
inline QColor Lit(const QColor& colour) {
  constexpr double kWhiteCore = 0.3;
  const int strongest = std::max({colour.red(), colour.green(), colour.blue(), 1});
  return Mixed(Scaled(colour, 255.0 / strongest), Qt::white, kWhiteCore);
}

}  // namespace orvax::theme
