#include "teamlogic/CoverHolder.h"

#include <cmath>

#include "control/Goalkeeping.h"
#include "control/Possession.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

// How far in front of the ball, toward his goal, he stands.
constexpr f32 coverDistance = 70;

} // namespace

void coverHolder(Match& m, int team, int players, core::vector3df* pos) {
    const Side side = teamSide(m, team);
    const Player* holder = &side.opponents[side.opponentSelected];
    if (!holder->hasball || m.ball.flying)
        return;
    // Only in his own half: further up, the zones press well enough.
    const core::vector3df ball = m.ball.position;
    if (std::fabs(ball.Z - f32(side.ownEndLine)) > 1.5f * std::fabs(f32(side.ownEndLine)))
        return;
    const int keeper = goalkeeper(m, side);
    int cover = -1;
    f32 nearest = 0;
    for (int i = 0; i < players; ++i) {
        if (i == side.selected || i == keeper)
            continue;
        const f32 d = groundDistance(side.players[i].getPosition(), ball);
        if (cover < 0 || d < nearest) {
            cover = i;
            nearest = d;
        }
    }
    if (cover < 0)
        return;
    // His goal is the one the other side attacks.
    const Side them = teamSide(m, 3 - team);
    const f32 mouthX = f32(them.attackedGoalUp + them.attackedGoalDown) / 2;
    core::vector3df toGoal(mouthX - ball.X, 0, f32(side.ownEndLine) - ball.Z);
    if (toGoal.getLength() < coverDistance)
        return;
    toGoal.setLength(coverDistance);
    pos[cover] = core::vector3df(ball.X, 0, ball.Z) + toGoal;
}

} // namespace grallow
