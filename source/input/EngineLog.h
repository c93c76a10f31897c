#pragma once
// The engine reports its own messages (renderer, files it cannot load) through
// the event receiver.  Standard output carries only the joystick report, so
// every receiver sends those messages to standard error instead.
#include <irrlicht.h>

#include <cstdio>

namespace grallow {

// True when `event` was an engine message (now written to standard error).
inline bool routeEngineLog(const irr::SEvent& event) {
    if (event.EventType != irr::EET_LOG_TEXT_EVENT)
        return false;
    std::fprintf(stderr, "%s\n", event.LogEvent.Text);
    return true;
}

} // namespace grallow
