#pragma once
// What the referee and the players did that a log or a test may wait for.
#include <irrlicht.h>

namespace grallow {

struct MatchEvent {
    enum class Kind { goal, goalKick, corner, throwIn, kickOff };
    Kind kind;
    int team;        // the scorer, or the team that takes the restart, or kicks off
    irr::u32 tick;   // the tick it happened in
};

// "goal", "goal_kick", "corner", "throw_in", "kick_off".
const char* eventName(MatchEvent::Kind kind);

} // namespace grallow
