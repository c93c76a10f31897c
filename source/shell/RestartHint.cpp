#include "shell/RestartHint.h"

#include <algorithm>

#include "match/Match.h"

namespace grallow {

using namespace irr;

namespace {

// What the team presses for S, for A, for either A or D, and for any of
// the three: team 1's keys, team 2's joystick buttons (as its controller
// reads them).
struct Keys {
    const wchar_t* s;
    const wchar_t* a;
    const wchar_t* aOrD;
    const wchar_t* any;
};
constexpr Keys teamKeys[2] = {{L"S", L"A", L"A or D", L"S, A or D"},
                              {L"button 2", L"button 3", L"button 3 or 1", L"button 2, 3 or 1"}};

} // namespace

std::wstring restartHintText(const PendingRestart& r) {
    const Keys& keys = teamKeys[r.team - 1];
    switch (r.kind) {
    case RestartKind::kickOff: return std::wstring(L"Kick-off: ") + keys.s;
    case RestartKind::throwIn: return std::wstring(L"Throw-in: ") + keys.a;
    case RestartKind::goalKick: return std::wstring(L"Goal kick: ") + keys.aOrD;
    case RestartKind::corner: return std::wstring(L"Corner: ") + keys.aOrD;
    case RestartKind::keeperBall: return std::wstring(L"Keeper's ball: ") + keys.any;
    }
    return {};
}

bool restartsChanged(const std::vector<MatchEvent>& events) {
    return std::any_of(events.begin(), events.end(), [](const MatchEvent& e) {
        using K = MatchEvent::Kind;
        return e.kind == K::goal || e.kind == K::goalKick || e.kind == K::corner || e.kind == K::throwIn ||
               e.kind == K::kickOff || e.kind == K::save;
    });
}

void RestartHintClock::follow(std::optional<PendingRestart> pending, u32 ticks, bool fresh) {
    if (fresh || pending != pending_) {
        pending_ = pending;
        since_ = ticks_;
    }
    ticks_ = ticks;
}

std::optional<PendingRestart> RestartHintClock::due() const {
    if (pending_ && (ticks_ - since_) * tickMs >= hintDelayMs)
        return pending_;
    return std::nullopt;
}

} // namespace grallow
