#pragma once
// The moment a window is first on screen: work that the user need not wait for (loading the sound
// stack, say) is started from here, and whole-program timing measures up to here.

#include <QWidget>
#include <functional>

namespace orvax {

// Runs `then` once, from the event loop, right after `window` has painted its first frame (its
// children's included, as they paint in the same pass); a widget inside another window, with that
// window's first frame. Never runs when the widget is destroyed first.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

// When the environment names ORVAX_REPORT_FIRST_FRAME, prints "first-frame NANOSECONDS" (the
// realtime clock) on standard error once `window` has painted its first frame: the benchmarks' mark.
void ReportFirstFrameWhenAsked(QWidget& window);

}  // namespace orvax
