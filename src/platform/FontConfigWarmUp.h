#pragma once
// The first text a window draws makes the font library read its configuration and font caches,
// several milliseconds of one core. Started as the program starts, that reading runs on the other
// core while the window system is being set up, and the first frame finds it done.

#include <thread>

namespace orvax {

// Loads the font library's configuration and caches on a thread of their own; the returned thread
// is joined when it goes. The font library guards its own start, so text drawn meanwhile simply
// waits for, or shares in, the same loading.
std::jthread WarmUpFontConfig();

}  // namespace orvax
