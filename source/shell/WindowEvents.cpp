#include "shell/WindowEvents.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <thread>

namespace grallow {

bool waitReadable(int fd, std::uint32_t ms) {
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, int(ms)) > 0 && (watched.revents & (POLLIN | POLLHUP | POLLERR));
}

void waitForWindowEvents(void* display, std::uint32_t ms) {
    if (!display) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    Display* x = static_cast<Display*>(display);
    // Events the engine has not taken yet may already sit in Xlib's queue,
    // where the connection's descriptor says nothing of them.
    if (XPending(x) > 0)
        return;
    waitReadable(ConnectionNumber(x), ms);
}

} // namespace grallow
