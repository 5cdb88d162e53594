#pragma once
// The toolkit's accessibility bridge connects to the session bus when the desktop's first control
// changes, and waits there for the connection. Started once the application object is made, ahead
// of the font library's thread, the connection's round trips overlap the desktop's making instead.
// The shell's own session requests share that connection.

#include <thread>

namespace orvax {

// Connects to the session bus on a thread of its own; the returned thread is joined when it goes.
std::jthread ConnectSessionBusAhead();

}  // namespace orvax
