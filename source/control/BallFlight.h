#pragma once
// Kicking the ball: straight along the ground at 1.2 units per millisecond,
// or in an arc through a raised middle point.  The match carries the ball
// along its flight tick by tick.
#include <irrlicht.h>

#include "match/Match.h"

namespace grallow {

// Milliseconds a straight flight takes between two points (X-Z distance).
irr::u32 straightFlightTime(const irr::core::vector3df& from, const irr::core::vector3df& to);

// The ball flies from `from` to `to` in `time` milliseconds, starting now.
void flyStraight(Match& m, const irr::core::vector3df& from, const irr::core::vector3df& to, irr::u32 time);
// An arc from `from` to `to` through the point at height `height` over their
// middle lasts 2 / speed seconds whatever its length.
void flyArc(Match& m, const irr::core::vector3df& from, const irr::core::vector3df& to, irr::f32 height,
            irr::f32 speed);

// The point `distance` straight ahead of `at` for a facing angle in degrees.
irr::core::vector3df ahead(const irr::core::vector3df& at, double angle, double distance);

// The kick sound every kick and pass plays, after the tick.
void playKickSound(Match& m);

} // namespace grallow
