/*
 * Destroys a scene's per-player objects and names goals and restarts as text.
 */
#include "match/Match.h"

namespace grallow {

// The loop runs to maxPlayers, not to the players in use, so each slot must be null or owned by
// this scene alone.
MatchScene::~MatchScene() {
    for (int i = 0; i < maxPlayers; ++i) {
        delete t1players[i];
        delete t2players[i];
        delete playernames[i];
        delete playernames2[i];
    }
    delete stat;
}

} // namespace grallow

namespace grallow {

const char* eventName(MatchEvent::Kind kind) {
    switch (kind) {
    case MatchEvent::Kind::goal: return "goal";
    case MatchEvent::Kind::goalKick: return "goal_kick";
    case MatchEvent::Kind::corner: return "corner";
    case MatchEvent::Kind::throwIn: return "throw_in";
    case MatchEvent::Kind::kickOff: return "kick_off";
    }
    return "?";
}

} // namespace grallow
