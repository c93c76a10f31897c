/*
 * Turns a press of A into one of four actions: pending restarts are looked at first, and only then
 * does holding the ball decide between a pass and a tackle. The three kinds of kick start their
 * flight from ballPosition and then name the side in pressedby, which cutFlight reads to tell
 * whose kick it may cut out. A tackle sets neither here and leaves everything to the rules book.
 */
#include "control/LoftedPass.h"

#include <cmath>

#include "control/BallFlight.h"
#include "control/KickAim.h"
#include "control/Possession.h"
#include "control/ReceiverSearch.h"
#include "control/RulesBook.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

constexpr f32 loftHeight = 100, throwHeight = 190, loftSpeed = 2.4f;

// A restart kick along the ground to the selected player.
void kickToSelected(Match& m, const Side& side) {
    // Sets the target and the flight only; both callers put their side in pressedby afterwards.
    MatchState& s = m.state;
    const core::vector3df to = side.selectedPlayer()->getPosition();
    s.newballPosition = to;
    flyStraight(m, s.ballPosition, to, straightFlightTime(s.ballPosition, to));
}

void takeThrowIn(Match& m, Side side) {
    MatchState& s = m.state;
    // While the up or down flag stands, restartPending keeps checkFreeBall and cutOut idle, so
    // both must fall before the thrown ball can be won.
    side.throwinguard = s.upthrowinguard = s.downthrowinguard = false;
    playKickSound(m);
    if (m.mode == CLASSIC) {
        s.ballPosition = m.ball.position;
        const core::vector3df to = side.selectedPlayer()->getPosition();
        s.newballPosition = to;
        flyArc(m, s.ballPosition, to, throwHeight, loftSpeed);
    } else {
        kickToSelected(m, side);
    }
    s.pressedby = side.team;
}

void loftedPass(Match& m, Side side) {
    MatchState& s = m.state;
    const int pn = m.pn;
    playKickSound(m);
    Player* passer = side.selectedPlayer();
    passer->hasball = false;
    m.note(MatchEvent::Kind::pass, side.team);

    core::vector3df target;
    const int angle = passAngle(m, side);
    const int receiver = sectorSearch(side.players, pn, side.selected, side.nodePosition, angle);
    if (receiver >= 0) {
        // Select comes before nodePosition is read, because the target lies 30 ahead of the
        // receiver, not of the passer.
        side.select(receiver);
        target = ahead(side.nodePosition, side.players[receiver].facingangle, 30);
    } else {
        side.nodePosition = passer->getPosition();
        // With nobody in the sector the ball goes along the angle itself, for example 300 units if
        // the left line is at 1000. If no team-mate is within 10000 of that spot, nearestTo keeps
        // the passer selected.
        target = ahead(side.nodePosition, angle, 0.3 * m.stat.getLeftLine());
        side.select(nearestTo(side.players, pn, side.selected, target, 10000));
    }
    s.newballPosition = target;
    // The receiver is free to run at once: no suspension as for a ground pass.
    flyArc(m, s.ballPosition, target, loftHeight, loftSpeed);
    s.pressedby = side.team;
}

void checkButtonA(Match& m, Side side) {
    MatchState& s = m.state;
    // A press during a pending kick-off is kept for the tick it is played.
    if (!takePress(side.command.a, side.presseda, !s.goalguard))
        return;

    if (side.throwinguard) {
        takeThrowIn(m, side);
    } else if (side.goalkick || side.upperCorner || side.lowerCorner) {
        if (side.goalkick)
            side.goalkick = false;
        else
            side.upperCorner = side.lowerCorner = false;
        playKickSound(m);
        kickToSelected(m, side);
        // Restarts are handled before hasball is tested, so a press during one never becomes a
        // tackle.
        s.pressedby = side.team;
    } else if (!side.selectedPlayer()->hasball) {
        rulesBook(m.rules).tackle(m, side);
    } else {
        loftedPass(m, side);
    }
}

} // namespace

void checkButtonATeam1(Match& m) { checkButtonA(m, team1(m)); }
void checkButtonATeam2(Match& m) { checkButtonA(m, team2(m)); }

} // namespace grallow
