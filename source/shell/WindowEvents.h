#pragma once
// A menu at rest sleeps until the window system has something for the
// window (a key, the pointer, the focus) or a timeout passes, rather than
// look again at once.
#include <cstdint>

namespace grallow {

// Waits until `fd` can be read or `ms` pass; true when it can be read.  A
// signal ends the wait early (false), so that a stop is seen at once.
bool waitReadable(int fd, std::uint32_t ms);

// Waits until the X connection `display` (an X11 Display*) has events, or
// `ms` pass: at once when events wait already in its queue.  With no display
// (another kind of window) it just sleeps `ms`.
void waitForWindowEvents(void* display, std::uint32_t ms);

} // namespace grallow
