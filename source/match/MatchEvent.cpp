/*
 * Turns a match event into one line of fixed text, its name chosen by kind and its numbers
 * appended.
 */
#include "match/MatchEvent.h"

namespace grallow {

const char* eventName(MatchEvent::Kind kind) {
    switch (kind) {
    case MatchEvent::Kind::goal: return "goal";
    case MatchEvent::Kind::goalKick: return "goal_kick";
    case MatchEvent::Kind::corner: return "corner";
    case MatchEvent::Kind::throwIn: return "throw_in";
    case MatchEvent::Kind::kickOff: return "kick_off";
    case MatchEvent::Kind::shot: return "shot";
    case MatchEvent::Kind::save: return "save";
    case MatchEvent::Kind::parry: return "parry";
    case MatchEvent::Kind::tackleWon: return "tackle_won";
    case MatchEvent::Kind::tackleMissed: return "tackle_missed";
    case MatchEvent::Kind::interception: return "interception";
    case MatchEvent::Kind::pass: return "pass";
    case MatchEvent::Kind::halfTime: return "half_time";
    case MatchEvent::Kind::fullTime: return "full_time";
    }
    // The switch lists each kind and has no default, so only a value outside the enum gets here.
    return "?";
}

std::string eventLine(const MatchEvent& e) {
    std::string line = std::string("event ") + eventName(e.kind) + " team " + std::to_string(e.team) + " tick " +
                       std::to_string(e.tick);
    // The distance loses its fraction: a shot from 431.9 with onTarget set ends its line with
    // "distance 431 on_target 1".
    if (e.kind == MatchEvent::Kind::shot)
        line += " distance " + std::to_string(int(e.distance)) + " on_target " + (e.onTarget ? "1" : "0");
    return line;
}

} // namespace grallow
