/*
 * Settles who holds a loose ball, and hands it over outright when another rule has already chosen
 * the player. Both ways end the flight before placing the ball on the ground. They also reset
 * pressedby to 0, so cutFlight no longer takes the ball for either side's kick.
 */
#include "control/Possession.h"

#include <cmath>

#include "control/BallFlight.h"
#include "control/RulesBook.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

// Team `side` takes the ball unless the other selected player holds it: a
// holder keeps it however close the other comes.
bool tryTake(Match& m, Side side) {
    MatchState& s = m.state;
    Player* opponent = &side.opponents[side.opponentSelected];
    // Height does not count in this distance, and exactly 30 is still within reach.
    if (groundDistance(s.ballPosition, side.nodePosition) > 30 || opponent->hasball ||
        !rulesBook(m.rules).mayTakeFreeBall(m, side.team))
        return false;
    m.ball.land();
    s.ballPosition.Y = 0;
    m.ball.position = s.ballPosition;
    side.players[side.selected].hasball = true;
    opponent->hasball = false;
    s.pressedby = 0;
    return true;
}

} // namespace

bool restartPending(const MatchState& s) {
    return s.upthrowinguard || s.leftout() || s.rightout() || s.upleftcorner() || s.uprightcorner() ||
           s.downthrowinguard || s.downleftcorner() || s.downrightcorner();
}

void giveBallAtFeet(Match& m, Side& side, int player) {
    // Both teams are cleared, the winner's own included, so one holder remains whoever had the
    // ball before.
    for (int team = 1; team <= 2; ++team) {
        const Side any = teamSide(m, team);
        for (int i = 0; i < m.pn; ++i)
            any.players[i].hasball = false;
    }
    Player* p = &side.players[player];
    p->hasball = true;
    side.selected = player;
    m.ball.land();
    m.ball.position = ahead(p->getPosition(), p->facingangle, 30);
    m.ball.position.Y = 0;
    m.state.pressedby = 0;
}

void checkFreeBall(Match& m) {
    if (restartPending(m.state))
        return;
    const int first = rulesBook(m.rules).firstToFreeBall(m);
    // The second side gets its try only if the first fails.
    if (!tryTake(m, teamSide(m, first)))
        tryTake(m, teamSide(m, 3 - first));
}

} // namespace grallow
