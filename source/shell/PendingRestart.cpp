/*
 * Works out the waiting restart from the match state alone. When no side is due to restart, a
 * keeper's ball counts only if that keeper is also his team's selected player and has the ball.
 */
#include "shell/PendingRestart.h"

#include "match/RestartSide.h"
#include "match/Side.h"

namespace grallow {

std::optional<PendingRestart> pendingRestart(const Match& m) {
    const std::optional<int> team = restartSide(m);
    if (!team) {
        for (int t = 1; t <= 2; ++t) {
            const int keeper = m.state.teams[t - 1].keeper.inHands;
            const Side side = teamSide(const_cast<Match&>(m), t);
            if (keeper >= 0 && keeper == side.selected && side.players[keeper].hasball)
                return PendingRestart{t, RestartKind::keeperBall};
        }
        return std::nullopt;
    }
    // The side view is only read here.
    const Side side = teamSide(const_cast<Match&>(m), *team);
    if (side.throwinguard)
        return PendingRestart{*team, RestartKind::throwIn};
    if (side.goalkick)
        return PendingRestart{*team, RestartKind::goalKick};
    if (side.upperCorner || side.lowerCorner)
        return PendingRestart{*team, RestartKind::corner};
    // Whatever side restartSide() names without a throw-in, goal kick or corner flag set is taken
    // to have a kick-off.
    return PendingRestart{*team, RestartKind::kickOff};
}

} // namespace grallow
