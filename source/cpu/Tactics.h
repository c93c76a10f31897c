#pragma once
// What the computer sees on the pitch for one team: where to run with the
// ball, whether a shot would go in, whom a pass would reach and who should
// chase a loose ball.  Everything here only reads the match.
#include <irrlicht.h>

#include <optional>

#include "match/Side.h"
#include "pitch/Movement.h"

namespace grallow::cpu {

// The goal a side attacks: its end line, its posts and which way is forward.
struct Goal {
    double line;      // Z of the end line
    double up, down;  // X of the posts
    double forward;   // +1 when forward is +Z
};
Goal attackedGoal(const Match& m, const Side& side);

double groundDistance(const irr::core::vector3df& a, const irr::core::vector3df& b);

// The nearest opponent's distance from a point.
double pressureAt(const Match& m, const Side& side, const irr::core::vector3df& at);

// Seconds a player at `runner` needs to come within reach of a ball at
// `ball` that keeps rolling at `velocity` (units per millisecond); beyond
// the horizon, a large number that still grows with the distance.
double interceptSeconds(const irr::core::vector3df& runner, const irr::core::vector3df& ball,
                        const irr::core::vector3df& velocity);

// The running direction toward `to` (none when already there).
std::optional<Direction> directionToward(const irr::core::vector3df& from, const irr::core::vector3df& to);

// The dribbling direction for a player at `at`: toward the attacked goal,
// round close opponents and away from the lines.
Direction dribbleDirection(const Match& m, const Side& side, const irr::core::vector3df& at);

// Whether a long kick struck from `at` facing `facing` degrees, aimed
// `across` the goal (+1 up, -1 down, 0 the middle) where the rules let a
// shooter aim, would pass between the posts before it comes down.
// It shoots from no farther than `range` times what the rules make sensible,
// and takes a chance on an aim up to `hope` times the goal's width wider
// than a safe one.
bool shotGoesIn(const Match& m, const Side& side, const irr::core::vector3df& at, double facing, double range = 1,
                int across = 0, double hope = 0);

// The side of the goal the side attacks away from its keeper: +1 up, -1 down.
int awayFromKeeper(const Match& m, const Side& side);

enum class Pass { none, ground, lofted };
// Whether to pass now, and how: only to a team-mate further forward and
// freer than the holder.  Along the ground when no opponent stands within
// `clearLane` of its way, else in the air.
Pass passChoice(const Match& m, const Side& side, const irr::core::vector3df& at, double clearLane = 70);

// True when a long clearance is wiser than keeping the ball: pressed hard
// in its own third and facing forward.
bool shouldClear(const Match& m, const Side& side, const irr::core::vector3df& at);

} // namespace grallow::cpu
