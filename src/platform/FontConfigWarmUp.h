#pragma once
// The first text a window draws makes the font library read its configuration and font caches,
// and the toolkit list every installed font from it: several milliseconds of one core, more the
// more fonts there are. Started once the application object is made, that work runs on the other
// core while the desktop is built, and the first frame finds it done. Started before, it slowed
// the window system's own set-up beside it by more than it saved.

#include <thread>

namespace orvax {

// Loads the font library's configuration and caches, then the toolkit's font list, on a thread of
// their own; the returned thread is joined when it goes. Both guard their own start, so text drawn
// meanwhile simply waits for, or shares in, the same loading. Needs the application object.
std::jthread WarmUpFontConfig();

}  // namespace orvax
