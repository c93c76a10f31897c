#pragma once
// How a side picks a team-mate: by distance to a point, by the sector the
// passer faces, or the farthest from the ball.  Every search compares X-Z
// distances truncated to whole units, visits the players in index order,
// keeps the first best (ties go to the lower index) and leaves the current
// selection out; when nobody qualifies the current selection stands.
#include <irrlicht.h>

#include <initializer_list>

#include "pitch/Player.h"

namespace grallow {

// The X-Z distance, truncated toward zero; beyond the int range, the largest int.
int truncatedDistance(const irr::core::vector3df& a, const irr::core::vector3df& b);

// The player of 0..count-1 nearest `point` within `bound`, leaving out the
// current selection and `leaveOut` (the taker of a restart, if any).
int nearestTo(const Player* players, int count, int selected, const irr::core::vector3df& point, int bound,
              int leaveOut = -1);

// The player of 0..count-1 farthest from `point`.
int farthestFrom(const Player* players, int count, int selected, const irr::core::vector3df& point);

// Whether a team-mate at `mate` stands in the sector a passer at `passer`
// facing `angle` looks into: a 90-degree cone (borders included) when he
// faces an axis, the whole quadrant between two axes otherwise.
bool inSector(const irr::core::vector3df& passer, int angle, const irr::core::vector3df& mate);

// The team-mate nearest the passer within the sector he looks into along
// `angle` (his facing, or where he steers the pass), or -1 for none.
int sectorSearch(const Player* players, int count, int passer, const irr::core::vector3df& passerAt, int angle);

} // namespace grallow
