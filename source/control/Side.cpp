/*
 * Binds each team's view to the live match by reference, one's opponents being the other's own
 * players, so a write through either shows in both.
 */
#include "control/Side.h"

namespace grallow {

Side team1(Match& m) {
    MatchState& s = m.state;
    return {1, m.scene.t1players, m.scene.playernames, s.selectedplayer, s.nodePosition, s.passtime1,
            m.scene.t2players, s.selectedplayer2};
}

Side team2(Match& m) {
    MatchState& s = m.state;
    return {2, m.scene.t2players, m.scene.playernames2, s.selectedplayer2, s.nodePosition2, s.passtime2,
            m.scene.t1players, s.selectedplayer};
}

} // namespace grallow
