#pragma once
// A goal shown again: the last six seconds before it, as the match showed
// them tick by tick, from a low camera behind the goal, the last second
// slowed down.  Only the picture goes back: the match itself waits, no tick
// is played, and nothing of it changes.
#include <irrlicht.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "match/Match.h"

namespace grallow {

// What a goal replay shows, and how: six seconds, the last at a third of
// the speed.
inline constexpr std::uint32_t goalReplayTicks = 6000 / tickMs;
inline constexpr std::uint32_t goalReplaySlowTicks = 1000 / tickMs;
inline constexpr std::uint32_t goalReplaySlowdown = 3;

// The match as shown after one tick.
struct TickPicture {
    std::uint32_t tick = 0;
    Player players[2][maxPlayers];  // team 1's, then team 2's
    irr::core::vector3df ball;
};

// The last ten seconds of poses: enough for six before a goal after the
// celebration that follows it.
class PictureRing {
public:
    void push(const Match& m);
    // The poses of the `goalReplayTicks` ticks up to `tick`, oldest first.
    std::vector<TickPicture> before(std::uint32_t tick) const;

private:
    std::deque<TickPicture> poses_;
};

// Where the ball went in: the end line it came nearest in the pictures'
// last half second (by the goal's tick it may already lie on the centre
// spot).
irr::core::vector3df goalEnd(const std::vector<TickPicture>& pictures);

// Which of `count` poses a goal replay shows `ms` after it began: each of
// the early ones for a tick, each of the last second's for three; none once
// it is over.
std::optional<std::size_t> goalReplayPose(std::size_t count, std::uint32_t ms);

// Low beside the goal the ball went into (`goalBall` lies in it), looking
// at the ball.
CameraView goalReplayCamera(const Stadium& st, const irr::core::vector3df& goalBall, const irr::core::vector3df& ball);

} // namespace grallow
