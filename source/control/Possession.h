#pragma once
// A free ball goes to the selected player who comes within 30 units of it.
#include <cmath>

#include "match/Match.h"
#include "match/Side.h"

namespace grallow {

// True while a throw-in, goal kick or corner waits to be taken (a pending
// kick-off does not count): nobody picks the ball up then.
bool restartPending(const MatchState& s);

// The distance between two points over the ground (X and Z).
inline irr::f32 groundDistance(const irr::core::vector3df& a, const irr::core::vector3df& b) {
    const irr::f32 dx = a.X - b.X, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

void checkFreeBall(Match& m);

// Player `player` of the side has the ball at his feet (30 ahead of him, on
// the ground, its flight ended) and is the one his side steers; nobody else
// holds it.
void giveBallAtFeet(Match& m, Side& side, int player);

} // namespace grallow
