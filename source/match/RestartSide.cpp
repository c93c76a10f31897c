/*
 * Finds the team that must restart play by trying the plainest evidence first: a team's own flags,
 * then who holds the ball, then who stands beside it.
 */
#include "match/RestartSide.h"

#include <cmath>

#include "match/Side.h"

namespace grallow {

std::optional<int> restartSide(const Match& m) {
    // The side view is only read here.
    auto side = [&m](int team) { return teamSide(const_cast<Match&>(m), team); };
    for (int team = 1; team <= 2; ++team) {
        const Side s = side(team);
        if (s.throwinguard || s.goalkick || s.upperCorner || s.lowerCorner)
            return team;
    }
    // With no team flag set, only goalguard can still mean a restart, and it does not say whose.
    if (!m.state.goalguard)
        return std::nullopt;
    for (int team = 1; team <= 2; ++team) {
        const Side s = side(team);
        for (int i = 0; i < m.pn; ++i)
            if (s.players[i].hasball)
                return team;
    }
    const irr::core::vector3df ball = m.ball.position;
    for (int team = 1; team <= 2; ++team) {
        const irr::core::vector3df p = side(team).players[0].getPosition();
        // Height is ignored. Offsets of 18 and 24 give exactly 30 and count; team 1 wins if both
        // qualify.
        if (std::hypot(p.X - ball.X, p.Z - ball.Z) <= 30)
            return team;
    }
    return std::nullopt;
}

} // namespace grallow
