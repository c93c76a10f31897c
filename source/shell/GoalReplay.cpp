/*
 * Keeps the latest pictures of a match, ten seconds' worth at one push a tick, and works out how a
 * goal is shown again from them. before() cuts out the stretch ending at a given tick,
 * goalReplayPose() turns elapsed time into an index, and the last two functions place the camera.
 */
#include "shell/GoalReplay.h"

#include <cmath>

namespace grallow {

using namespace irr;

namespace {
constexpr std::size_t keptPoses = 10000 / tickMs;
} // namespace

void PictureRing::push(const Match& m) {
    if (poses_.size() == keptPoses)
        poses_.pop_front();
    TickPicture& p = poses_.emplace_back();
    p.tick = m.ticks;
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < m.pn; ++i)
            p.players[t][i] = m.state.teams[t].players[i];
    p.ball = m.ball.position;
}

std::vector<TickPicture> PictureRing::before(std::uint32_t tick) const {
    std::vector<TickPicture> out;
    // Adding to `p.tick` avoids subtracting from the unsigned `tick`, which would wrap early in a
    // match.
    for (const TickPicture& p : poses_)
        if (p.tick <= tick && p.tick + goalReplayTicks > tick)
            out.push_back(p);
    return out;
}

std::optional<std::size_t> goalReplayPose(std::size_t count, std::uint32_t ms) {
    const std::size_t slow = std::min<std::size_t>(count, goalReplaySlowTicks);
    const std::size_t fast = count - slow;
    const std::size_t shown = ms / tickMs;
    if (shown < fast)
        return shown;
    // With 100 poses, 20 of them slow, and a slowdown of 2, ticks 80 and 81 both show pose 80, and
    // tick 120 ends the replay.
    const std::size_t slowShown = (shown - fast) / goalReplaySlowdown;
    if (slowShown < slow)
        return fast + slowShown;
    return std::nullopt;
}

core::vector3df goalEnd(const std::vector<TickPicture>& pictures) {
    core::vector3df end;
    const std::size_t from = pictures.size() > 30 ? pictures.size() - 30 : 0;
    for (std::size_t i = from; i < pictures.size(); ++i)
        if (std::fabs(pictures[i].ball.Z) > std::fabs(end.Z))
            end = pictures[i].ball;
    return end;
}

CameraView goalReplayCamera(const Stadium& st, const core::vector3df& goalBall, const core::vector3df& ball) {
    // Beside the goal, a few strides in front of its line toward a side
    // line, at a man's height: inside every ground's walls and stands.
    const bool left = goalBall.Z > 0;
    const f32 z = f32(left ? st.getLeftLine() - 260 : st.getRightLine() + 260);
    return {core::vector3df(f32(st.getUpLine()) * 0.7f, 150, z), core::vector3df(ball.X, 40, ball.Z)};
}

} // namespace grallow
