/*
 * Builds one team's view of the match, with its own players, ball-out flags and lines in the first
 * places and the other team's after them. Both functions fill Side by position alone, so a field
 * added or moved there needs the same change in both lists.
 */
#include "shell/Side.h"

namespace grallow {

using namespace irr;

// Team 1 plays on the keyboard, defends the right goal and attacks the left;
// team 2 plays on joystick 0 the other way round.
Side team1(Match& m) {
    MatchState& s = m.state;
    const MyEventReceiver& r = *m.receiver;
    const bool street = m.scene.mode == STREET;
    return {1, m.scene.t1players, m.scene.playernames, s.selectedplayer, s.nodePosition,
            s.passtime1, m.scene.t2players, s.selectedplayer2,
            r.WasKeyPressed(KEY_KEY_S), r.WasKeyPressed(KEY_KEY_A), r.WasKeyPressed(KEY_KEY_D),
            s.presseds, s.presseda, s.pressedd,
            s.t1throwinguard, s.rightout, s.upleftcorner, s.downleftcorner,
            s.leftout, s.uprightcorner, s.downrightcorner,
            m.scene.stat->getLeftLine(), m.scene.stat->getRightLine(), 0, street ? 2 : 10,
            s.t1score, s.t1scored, s.t1showtime, s.t1cornercount};
}

Side team2(Match& m) {
    MatchState& s = m.state;
    const MyEventReceiver& r = *m.receiver;
    const bool street = m.scene.mode == STREET;
    // Buttons 2, 3 and 1 take the places of team 1's keys S, A and D. The out and corner flags and
    // the two end lines come in swapped order: rightout stands fourth from the pressed flags for
    // team 1, leftout for team 2.
    return {2, m.scene.t2players, m.scene.playernames2, s.selectedplayer2, s.nodePosition2,
            s.passtime2, m.scene.t1players, s.selectedplayer,
            r.WasButtonPressed(2), r.WasButtonPressed(3), r.WasButtonPressed(1),
            s.presseds2, s.presseda2, s.pressedd2,
            s.t2throwinguard, s.leftout, s.uprightcorner, s.downrightcorner,
            s.rightout, s.upleftcorner, s.downleftcorner,
            m.scene.stat->getRightLine(), m.scene.stat->getLeftLine(), 180, street ? 3 : 11,
            s.t2score, s.t2scored, s.t2showtime, s.t2cornercount};
}

} // namespace grallow
