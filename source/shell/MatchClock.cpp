#include "shell/MatchClock.h"

namespace grallow {

void tickClock(MatchState& s, irr::u32 now) {
    const u32 since = now - s.timekeeper;
    if (since <= 1000)
        return;
    // The time past the whole second counts toward the next one, or a slow
    // frame rate would slow the clock; whole seconds beyond the one added
    // (a frame longer than two seconds) are let go.
    s.timekeeper = now - (since - 1000) % 1000;
    if (++s.second2 < 10)
        return;
    s.second2 = 0;
    if (++s.second1 < 6)
        return;
    s.second1 = 0;
    if (++s.minute2 < 10)
        return;
    s.minute2 = 0;
    ++s.minute1;
}

std::wstring scoreLine(const MatchState& s) {
    return std::to_wstring(s.minute1) + std::to_wstring(s.minute2) + L":" + std::to_wstring(s.second1) +
           std::to_wstring(s.second2) + L"  Red: " + std::to_wstring(s.t2score()) + L" - Blue: " +
           std::to_wstring(s.t1score());
}

void applyCornerRule(MatchState& s) {
    if (s.t1cornercount() == 3) {
        ++s.t1score();
        s.t1cornercount() = 0;
    }
    if (s.t2cornercount() == 3) {
        ++s.t2score();
        s.t2cornercount() = 0;
    }
}

std::wstring captionText(const wchar_t* driverName, int fps) {
    return std::wstring(L"Grallow by Vintrel [") + driverName + L"] FPS:" + std::to_wstring(fps);
}

} // namespace grallow
