/*
 * Finds a ball that went out over an end line off the defenders and restarts play by mode. Classic
 * mode lays out a corner on the side where the ball left; street mode adds to the attackers' count
 * and hands over to the goal kick.
 */
#include "rules/Corners.h"

#include "rules/GoalKicks.h"
#include "rules/JudgedBall.h"
#include "rules/Referee.h"

namespace grallow {

using namespace irr;

namespace {

// Taker, near player and far player of a corner on either side.
struct CornerRoles {
    int taker, nearPlayer, farPlayer, farFacing;
};
const CornerRoles upCorner = {2, 1, 3, 270};
const CornerRoles downCorner = {5, 0, 4, 90};

void setUpCorner(Match& m, const EndLine& end, bool up) {
    Side taker = teamSide(m, end.attackers);
    // Taken before station() changes the selection, so that letGo() reaches the players who were
    // selected when the ball went out.
    const SelectedBefore heldBefore(m);
    const CornerRoles& roles = up ? upCorner : downCorner;
    const int sideLine = up ? m.stat.getUpLine() : m.stat.getDownLine();

    (up ? taker.upperCorner : taker.lowerCorner) = true;
    m.note(MatchEvent::Kind::corner, taker.team);
    const core::vector3df spot(f32(sideLine), 0, f32(end.line));

    // The taker beyond the end line level with the ball, facing the pitch.
    auto station = [&](int index, double x, double z, int angle) {
        taker.selected = index;
        taker.nodePosition.X = f32(x);
        taker.nodePosition.Z = f32(z);
        placePlayer(taker, index, taker.nodePosition);
        face(&taker.players[index], angle);
    };
    station(roles.taker, sideLine, end.line + 30 * end.outward, 180 - taker.attackAngle);
    station(roles.nearPlayer, sideLine * 0.1, end.line * 0.8, taker.attackAngle);
    // Each station() call overwrites the selection, so order matters: the far player, placed last,
    // ends up selected.
    station(roles.farPlayer, sideLine * 0.8, end.line * 0.7, roles.farFacing);

    // The spot lies on the lines, which still belong to the pitch, so a later check does not find
    // this ball out again.
    putBall(m, spot);
    heldBefore.letGo();
}

void checkCorner(Match& m, const EndLine& end) {
    const core::vector3df ball = judgedBall(m);
    if (!outOverEndLine(end, m.stat, ball))
        return;
    const LastTouch t = endLineTouch(m, end);
    if (!(end.defenders() == 1 ? t.team1 : t.team2))
        return;
    if (m.mode == CLASSIC) {
        setUpCorner(m, end, ball.X > 0);
    } else if (m.mode == STREET) {
        ++teamSide(m, end.attackers).cornercount;
        setUpGoalKick(m, end);
    }
}

} // namespace

void checkCornerLineLeft(Match& m) { checkCorner(m, leftEnd(m.stat)); }
void checkCornerLineRight(Match& m) { checkCorner(m, rightEnd(m.stat)); }

} // namespace grallow
