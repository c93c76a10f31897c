#include "control/LongKick.h"

#include "control/BallFlight.h"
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
    if (m.scene.mode == CLASSIC)
        flyArc(m, s.ballPosition, to, 250, 1.0f);
    else
        flyStraight(m, s.ballPosition, to, straightFlightTime(s.ballPosition, to));
    s.pressedby = side.team;
}

// The cross goes to the attacker nearest the middle of the end line.
void corner(Match& m, Side& side) {
    MatchState& s = m.state;
    const int taker = restartTaker(side.upperCorner, m.scene.mode);
    side.upperCorner = side.lowerCorner = false;
    const core::vector3df middle(0, 0, f32(side.attackedEndLine));
    side.select(nearestTo(side.players, m.scene.pn, side.selected, middle, 100000, taker));
    const core::vector3df to = side.nodePosition;
    s.newballPosition = to;
    flyStraight(m, s.ballPosition, to, straightFlightTime(s.ballPosition, to));
    s.pressedby = side.team;
}

// Shot or clearance: 0.9 of the up line straight ahead, high in the air.
void longKick(Match& m, Side& side) {
    MatchState& s = m.state;
    Player* kicker = side.selectedPlayer();
    kicker->hasball = false;
    side.nodePosition = kicker->getPosition();
    const core::vector3df target = ahead(side.nodePosition, kicker->facingangle, 0.9 * m.scene.stat->getUpLine());
    side.select(nearestTo(side.players, m.scene.pn, side.selected, target, 10000));
    s.oldballPosition = s.ballPosition;
    s.newballPosition = target;
    const f32 speed = m.scene.mode == STREET ? 3.0f : 2.4f;
    flyArc(m, s.ballPosition, target, 100, speed);
    s.pressedby = side.team;
}

void checkButtonD(Match& m, Side side) {
    MatchState& s = m.state;
    if (!takePress(side.command.d, side.pressedd, !s.goalguard && !side.throwinguard))
        return;

    playKickSound();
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
