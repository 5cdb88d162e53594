#pragma once
// The colours of the Default theme: bright inks on a near-black console.

#include <QColor>

namespace orvax::theme {

inline const QColor kConsoleBlack{6, 6, 10};
inline const QColor kLabelInk{10, 8, 14};
// Light text on the dark wells: lists, entry fields and labels.
inline const QColor kReadout{222, 230, 242};

inline const QColor kAmber{247, 154, 44};
inline const QColor kSand{240, 196, 132};
inline const QColor kLilac{190, 150, 220};
inline const QColor kSky{110, 160, 240};
inline const QColor kTeal{64, 190, 180};
inline const QColor kCoral{232, 104, 92};

// The requester's signal lights: how serious a message is, at a glance.
inline const QColor kSignalGreen{70, 215, 105};
inline const QColor kSignalYellow{250, 208, 60};
inline const QColor kSignalRed{240, 64, 52};

// Quiet tones for the empty program area, so panels stand out when they slide in.
inline const QColor kGridLine{20, 26, 40};
inline const QColor kFrameLine{56, 74, 118};
inline const QColor kWatermark{46, 40, 72};

// The lit state of a coloured part: well towards white, so the change is plain to see.
inline QColor Lit(const QColor& colour) {
  constexpr double kTowardsWhite = 0.5;
  auto mix = [](int channel) { return int(channel + (255 - channel) * kTowardsWhite); };
  return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

}  // namespace orvax::theme
