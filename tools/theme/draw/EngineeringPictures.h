#pragma once
// The engineering panel's movies: segmented level meters (one frame per level step), the mute
// buttons' two states, and two looping instrument displays.

#include <QColor>
#include <QSize>

#include "Movie.h"

namespace orvax::theme {

// `frames` frames of a bar of frames - 1 segments; frame n lights the first n of them, from the
// bottom (vertical) or from the left (horizontal). Frame 0 shows every segment dark.
Movie SegmentMeterMovie(const QSize& size, int frames, bool vertical, const QColor& accent);

// Frame 0: the line sounds (a lit "ON" key in the accent); frame 1: it is muted (a lit "MUTE" key
// in `muted`).
Movie MuteMovie(const QSize& size, const QColor& accent, const QColor& muted);

// A trace of two beating waves running across a grid; loops seamlessly.
Movie ScopeMovie(const QSize& size, const QColor& accent);

// A row of spectrum bars rising and falling, each at its own pace; loops seamlessly.
Movie SpectrumMovie(const QSize& size, const QColor& accent);

}  // namespace orvax::theme
