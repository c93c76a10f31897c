#pragma once
// Watches a match frame by frame, as a referee's assessor would: how long
// each team's restarts wait to be taken, and whether the ball and every
// player stay finite and inside the stadium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "shell/Side.h"

namespace test {

// Whether `team` has a kick-off, throw-in, goal kick or corner to take.
inline bool restartWaitsFor(grallow::Match& m, int team) {
    const grallow::Side side = grallow::teamSide(m, team);
    if (m.state.goalguard)
        return side.selectedPlayer()->hasball;
    return side.throwinguard || side.goalkick || side.upperCorner || side.lowerCorner;
}

class MatchWatch {
public:
    // Looks at the match after a frame; returns a description of the first
    // broken invariant, or an empty string.
    std::string look(grallow::Match& m) {
        const irr::u32 now = m.state.now;
        for (int team = 1; team <= 2; ++team) {
            std::optional<irr::u32>& since = waitingSince_[team - 1];
            if (restartWaitsFor(m, team)) {
                if (!since)
                    since = now;
                longestWait_[team - 1] = std::max(longestWait_[team - 1], now - *since);
            } else if (since) {
                since.reset();
                ++restartsTaken_[team - 1];
            }
        }
        std::string problem = outside(m.scene.ball->getPosition(), m, "the ball");
        for (int i = 0; i < m.scene.pn && problem.empty(); ++i) {
            problem = outside(m.scene.t1players[i]->getPosition(), m, "team 1's player " + std::to_string(i));
            if (problem.empty())
                problem = outside(m.scene.t2players[i]->getPosition(), m, "team 2's player " + std::to_string(i));
        }
        return problem.empty() ? problem : problem + " at " + std::to_string(now) + " ms";
    }

    irr::u32 longestWait(int team) const { return longestWait_[team - 1]; }
    int restartsTaken(int team) const { return restartsTaken_[team - 1]; }

private:
    static std::string outside(const irr::core::vector3df& p, const grallow::Match& m, const std::string& what) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z))
            return what + " is not a finite point";
        constexpr float margin = 250;  // the floor round the pitch, short of the stands
        const grallow::Stadium& st = *m.scene.stat;
        if (p.X > st.getUpLine() + margin || p.X < st.getDownLine() - margin || p.Z > st.getLeftLine() + margin ||
            p.Z < st.getRightLine() - margin)
            return what + " left the ground at (" + std::to_string(p.X) + ", " + std::to_string(p.Z) + ")";
        return {};
    }

    std::optional<irr::u32> waitingSince_[2];
    irr::u32 longestWait_[2] = {0, 0};
    int restartsTaken_[2] = {0, 0};
};

} // namespace test
