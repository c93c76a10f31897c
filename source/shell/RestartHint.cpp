/*
 * Turns a pending restart into a line naming what to press, and times how long it has waited. The
 * keyboard, pad and joystick functions each fill a RestartKeys, from which restartHintText builds
 * the line. RestartHintClock expects follow() before due() in a frame, with restartsChanged()
 * telling it when an equal-looking restart is a new one.
 */
#include "shell/RestartHint.h"

#include <algorithm>

#include "match/Match.h"

namespace grallow {

using namespace irr;

namespace {

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

} // namespace

RestartKeys keyboardKeys(const KeySet& keys) {
    auto name = [&](KeyAction action) { return wide(keyName(keyOf(keys, action)).value_or("?")); };
    return {L"", name(KeyAction::s), name(KeyAction::a), name(KeyAction::d)};
}

RestartKeys padKeys(const PadButtons& buttons) {
    auto name = [&](PadAction action) { return wide(padButtonName(buttonOf(buttons, action)).value_or("?")); };
    return {L"pad ", name(PadAction::s), name(PadAction::a), name(PadAction::d)};
}

RestartKeys joystickKeys() { return {L"button ", L"2", L"3", L"1"}; }

std::wstring restartHintText(const PendingRestart& r, const RestartKeys& k) {
    switch (r.kind) {
    case RestartKind::kickOff: return L"Kick-off: " + k.prefix + k.s;
    case RestartKind::throwIn: return L"Throw-in: " + k.prefix + k.a;
    case RestartKind::goalKick: return L"Goal kick: " + k.prefix + k.a + L" or " + k.d;
    case RestartKind::corner: return L"Corner: " + k.prefix + k.a + L" or " + k.d;
    case RestartKind::keeperBall: return L"Keeper's ball: " + k.prefix + k.s + L", " + k.a + L" or " + k.d;
    }
    // Reached only by a value outside the enum.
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
    // since_ takes the old ticks_, the count at the previous call, so this has to come before
    // ticks_ is updated: with 100 then and 103 now, a new restart has already waited 3 ticks.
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
