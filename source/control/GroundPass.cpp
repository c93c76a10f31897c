#include "control/GroundPass.h"

#include "control/BallFlight.h"
#include "control/KickAim.h"
#include "control/ReceiverSearch.h"
#include "control/RulesBook.h"
#include "match/Side.h"
#include "pitch/Restarts.h"

namespace grallow {

using namespace irr;

namespace {

// The receiver waits for the ball: his control rests until it arrives.
void rollTo(Match& m, Side& side, const core::vector3df& target) {
    MatchState& s = m.state;
    s.newballPosition = target;
    const u32 time = straightFlightTime(s.ballPosition, target);
    // A moment on the match clock, not a duration: a 700 ms roll struck at 5000 gives 5700.
    side.passtime = time + s.now;
    // Every kick by the holder names his side as the last to play the ball,
    // so a ball that then goes out always has a team to give the restart to.
    flyStraight(m, s.ballPosition, target, time);
    s.pressedby = side.team;
}

void groundPass(Match& m, Side side) {
    MatchState& s = m.state;
    const int pn = m.pn;
    if (s.goalguard)
        m.note(MatchEvent::Kind::kickOff, side.team);
    s.goalguard = false;
    playKickSound(m);
    Player* passer = side.selectedPlayer();
    passer->hasball = false;
    m.note(MatchEvent::Kind::pass, side.team);

    const int angle = passAngle(m, side);
    const int receiver = sectorSearch(side.players, pn, side.selected, side.nodePosition, angle);
    if (receiver >= 0) {
        side.select(receiver);
        const Player* r = &side.players[receiver];
        rollTo(m, side, ahead(side.nodePosition, r->facingangle, 30));
        return;
    }
    side.nodePosition = passer->getPosition();
    const core::vector3df target =
        ahead(side.nodePosition, angle, 0.3 * m.stat.getLeftLine());
    side.select(nearestTo(side.players, pn, side.selected, target, 10000));
    s.oldballPosition = s.ballPosition;
    rollTo(m, side, target);
}

void checkButtonS(Match& m, Side side) {
    if (!takePress(side.command.s, side.presseds))
        return;

    MatchState& s = m.state;
    const gamemode mode = m.mode;
    const int pn = m.pn;
    auto selectNearestBall = [&](int count, int leaveOut) {
        side.select(nearestTo(side.players, count, side.selected, s.ballPosition, 100000, leaveOut));
    };
    if (side.throwinguard)
        selectNearestBall(pn, restartTaker(s.upthrowinguard, mode));
    else if (side.goalkick)
        selectNearestBall(pn - 1, -1);  // the keeper takes it
    else if (side.upperCorner)
        selectNearestBall(pn, restartTaker(true, mode));
    else if (side.lowerCorner)
        selectNearestBall(pn, restartTaker(false, mode));
    else if (side.selectedPlayer()->hasball)
        groundPass(m, side);
    else
        selectNearestBall(pn, rulesBook(m.rules).notSwitchedTo(m, side));
}

} // namespace

void checkButtonSTeam1(Match& m) { checkButtonS(m, team1(m)); }
void checkButtonSTeam2(Match& m) { checkButtonS(m, team2(m)); }

} // namespace grallow
