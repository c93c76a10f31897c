#pragma once
// The formation: for each zone and each of its two target sets, where every
// player of both teams should stand, as formulas of the ball and the lines.
// Classic mode tables only the up-side zones; the down-side ones are their
// mirror images (see ZoneTargets).  Street mode tables every zone in full.
#include <array>

#include "teamlogic/ZoneFormula.h"
#include "teamlogic/Zones.h"

namespace grallow {

inline constexpr int fieldPlayers = 10;  // classic players 0..9; 10 keeps goal
inline constexpr int keeperIndex = 10;
inline constexpr int streetPlayers = 3;

// A field player's target in team 1 ([0]) and in team 2 ([1]).
struct ClassicRow {
    TargetFormula team[2];
};
using ClassicSet = std::array<ClassicRow, fieldPlayers>;

// The up-side zones 1, 3, 5 and 7, indexed [zone / 2][set].
extern const ClassicSet upSideSets[4][2];

// A down-side player takes the target of his partner on the other wing of
// the kick-off layout: the front pair, the midfield and back-line wings and
// the inner midfielders and centre-backs swap.
inline constexpr int wingPartner[fieldPlayers] = {1, 0, 5, 4, 3, 2, 9, 8, 7, 6};

// The one down-side cell that is not the mirror image of its up-side twin.
struct MirrorException {
    int zone;
    BallSet set;
    int team;  // 0 or 1
    int player;
    Formula z;
};
extern const MirrorException mirrorException;

// A goalkeeper follows the ball across by the ratio of a post of the left
// goal to the side line on the same side: bx * GU / U or bx * GD / D.
enum class KeeperRatio { upPost, downPost };
// In the up-side zones both keepers use the up post; the down-side zones
// 2, 4, 6 and 8 are indexed [zone / 2 - 1][set][team].
extern const KeeperRatio downSideKeeperRatios[4][2][2];
// Each keeper stands just off the end line he defends.
extern const Formula keeperZ[2];

// Street players 0..2 of one team in one zone and set.
using StreetSet = std::array<TargetFormula, streetPlayers>;
// Indexed [team][zone - 1][set].
extern const StreetSet streetSets[2][zoneCount][2];

} // namespace grallow
