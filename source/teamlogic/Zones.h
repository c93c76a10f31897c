#pragma once
// Where the ball is, as the team logic sees it: one of eight zones, and
// which of the zone's two target sets applies.
#include <irrlicht.h>

#include <optional>

#include "pitch/GroundCatalogue.h"
#include "pitch/Player.h"

namespace grallow {

// Zones 1 to 4 lie in the left half (+Z), 5 to 8 in the right half; odd
// zones on the up side (+X), even ones on the down side.  1, 2, 5 and 6 are
// the ends beyond the quarter lines, 3, 4, 7 and 8 the middle.
inline constexpr int zoneCount = 8;

// The left or right line halved, truncating toward zero: a quarter line.
inline int quarterLine(int line) { return line / 2; }

// The zone of a ball at (bx, bz).  A ball on a quarter line belongs to the
// middle zone of its half; a ball on the line X = 0 or Z = 0 is in no zone.
std::optional<int> zoneOf(irr::f32 bx, irr::f32 bz, const PitchLines& lines);

inline bool upSideZone(int zone) { return zone % 2 == 1; }
inline bool leftHalfZone(int zone) { return zone <= 4; }

// Each zone has a set of targets for when team 1 has the ball and one for
// when team 2 has it.
enum class BallSet { team1Ball = 0, team2Ball = 1 };

// A free ball counts as held by the team that attacks the half it lies in:
// team 1 in the left half, team 2 in the right.  Should both teams hold it,
// the defenders of that half count as holding it.
BallSet ballSetFor(int zone, bool t1hasball, bool t2hasball);


} // namespace grallow
