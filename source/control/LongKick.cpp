#include "control/LongKick.h"

#include <cmath>

#include "control/BallFlight.h"
#include "control/ControlPad.h"
#include "control/Goalkeeping.h"
#include "control/KickAim.h"
#include "control/RulesBook.h"
#include "control/ReceiverSearch.h"
#include "match/Side.h"
#include "pitch/Restarts.h"

namespace grallow {

using namespace irr;

namespace {

void goalKick(Match& m, Side& side) {
    MatchState& s = m.state;
    side.goalkick = false;
    side.select(farthestFrom(side.players, side.goalKickReceivers, side.selected, s.ballPosition));
    const core::vector3df to = side.nodePosition;
    s.newballPosition = to;
    if (m.mode == CLASSIC)
        flyArc(m, s.ballPosition, to, 250, 1.0f);
    else
        flyStraight(m, s.ballPosition, to, straightFlightTime(s.ballPosition, to));
    s.pressedby = side.team;
}

// The cross goes to the attacker nearest the middle of the end line.
void corner(Match& m, Side& side) {
    MatchState& s = m.state;
    const int taker = restartTaker(side.upperCorner, m.mode);
    side.upperCorner = side.lowerCorner = false;
    const core::vector3df middle(0, 0, f32(side.attackedEndLine));
    side.select(nearestTo(side.players, m.pn, side.selected, middle, 100000, taker));
    const core::vector3df to = side.nodePosition;
    s.newballPosition = to;
    flyStraight(m, s.ballPosition, to, straightFlightTime(s.ballPosition, to));
    s.pressedby = side.team;
}

// How deep a penalty area reaches from its end line, as a share of the
// distance from the halfway line to it.
constexpr f32 penaltyAreaShare = 0.314f;

// A long kick toward the goal the side attacks, that reaches its line, is a
// shot: how far out it was struck, and whether it would cross the line
// between the posts.  A keeper's kick out of his hands, and a clearance
// from the kicker's own penalty area, are not.
void noteShot(Match& m, const Side& side, const core::vector3df& from, const core::vector3df& to, bool fromHands) {
    const f32 ownLine = f32(side.ownEndLine);
    if (fromHands || std::fabs(from.Z - ownLine) < penaltyAreaShare * std::fabs(ownLine))
        return;
    // Where along the kick it crosses the line: it must get there.
    const f32 line = f32(side.attackedEndLine);
    const f32 part = (line - from.Z) / (to.Z - from.Z);
    if (!(part > 0 && part <= 1))
        return;
    const f32 x = from.X + (to.X - from.X) * part;
    MatchEvent shot{MatchEvent::Kind::shot, side.team, m.ticks};
    shot.distance = std::fabs(line - from.Z);
    shot.onTarget = x < f32(side.attackedGoalUp) && x > f32(side.attackedGoalDown);
    m.events.push_back(shot);
}

// Shot or clearance: 0.9 of the up line ahead, high in the air; straight
// ahead, or where the held direction steers it.
void longKick(Match& m, Side& side) {
    MatchState& s = m.state;
    Player* kicker = side.selectedPlayer();
    const bool fromHands = inKeepersHands(m, side.team, side.selected);
    kicker->hasball = false;
    side.nodePosition = kicker->getPosition();
    const double reach = 0.9 * m.stat.getUpLine();
    double heading = kicker->facingangle;
    if (rulesBook(m.rules).aimedKicks) {
        heading = aimedHeading(side, side.nodePosition, heading, remapKeys(side.command.run, s), reach);
        heading += kickStray(m, side, std::remainder(heading - kicker->facingangle, 360.0),
                             side.attackedEndLine - side.nodePosition.Z);
    }
    const core::vector3df target = ahead(side.nodePosition, heading, reach);
    side.select(nearestTo(side.players, m.pn, side.selected, target, 10000));
    s.oldballPosition = s.ballPosition;
    s.newballPosition = target;
    const f32 speed = m.mode == STREET ? 3.0f : 2.4f;
    flyArc(m, s.ballPosition, target, 100, speed);
    s.pressedby = side.team;
    noteShot(m, side, s.ballPosition, target, fromHands);
}

void checkButtonD(Match& m, Side side) {
    MatchState& s = m.state;
    if (!takePress(side.command.d, side.pressedd, !s.goalguard && !side.throwinguard))
        return;

    playKickSound(m);
    if (side.goalkick)
        goalKick(m, side);
    if (side.upperCorner || side.lowerCorner)
        corner(m, side);
    if (side.selectedPlayer()->hasball)
        longKick(m, side);
}

} // namespace

void checkButtonDTeam1(Match& m) { checkButtonD(m, team1(m)); }
void checkButtonDTeam2(Match& m) { checkButtonD(m, team2(m)); }

} // namespace grallow
