/*
 * Decides from the caller's millisecond clock whether a menu frame is due and how long the loop
 * may sleep. Input, focus and timers only leave marks here; due() weighs them, sleepMs() turns the
 * answer into a wait, and drawn() must follow a frame, or the pending mark keeps the next one due
 * at once.
 */
#include "shell/MenuRedraw.h"

#include <algorithm>

namespace grallow {

namespace {

// Whether `t` is at or before `now`, the clock's wrap (49 days) included.
bool reached(std::uint32_t now, std::uint32_t t) { return std::int32_t(now - t) >= 0; }

} // namespace

void MenuRedraw::changed(std::uint32_t now) {
    pending_ = true;
    settleUntil_ = now + times_.settleMs;
}

void MenuRedraw::wakeAt(std::uint32_t at) {
    if (!wakeAt_ || !reached(at, *wakeAt_))
        wakeAt_ = at;
}

void MenuRedraw::windowActive(bool active) {
    if (active && !active_)
        pending_ = true;
    active_ = active;
}

std::uint32_t MenuRedraw::nextTimed() const {
    std::uint32_t next = lastDrawn_ + times_.safetyMs;
    const auto earlier = [&next](std::uint32_t t) {
        if (!reached(t, next))
            next = t;
    };
    if (blinking_)
        earlier(lastDrawn_ + times_.blinkMs);
    if (wakeAt_)
        earlier(*wakeAt_);
    return next;
}

bool MenuRedraw::due(std::uint32_t now) const {
    if (!active_)
        return false;
    if (pending_ || held_)
        return true;
    if (settleUntil_ && !reached(now, *settleUntil_))
        return true;
    return reached(now, nextTimed());
}

void MenuRedraw::drawn(std::uint32_t now) {
    pending_ = false;
    lastDrawn_ = now;
    // A passed deadline is dropped, since beyond half the clock's range reached() would take it
    // for a future one.
    if (settleUntil_ && reached(now, *settleUntil_))
        settleUntil_.reset();
    if (wakeAt_ && reached(now, *wakeAt_))
        wakeAt_.reset();
}

std::uint32_t MenuRedraw::sleepMs(std::uint32_t now) const {
    if (due(now))
        return 0;
    if (!active_)
        return times_.padPollMs;
    const std::uint32_t next = nextTimed();
    // With the last frame at 1000, a blinking cursor and now at 1330, next is 1350 and the wait
    // 20.
    return reached(now, next) ? 0 : std::min(next - now, times_.padPollMs);
}

} // namespace grallow
