/*
 * Picks a player by distance over the ground: nearest to a point, farthest from it, or nearest
 * within the sector a passer looks into. Each scan replaces its best only on a strictly better
 * distance, so among equals the lowest index wins. When nobody fits, nearestTo and farthestFrom
 * return the selected player, while sectorSearch returns -1, which callers must test before
 * indexing.
 */
#include "control/ReceiverSearch.h"

#include <cmath>
#include <limits>

namespace grallow {

using namespace irr;

// Dropping the fraction creates ties: 100.2 and 100.9 both become 100.
int truncatedDistance(const core::vector3df& a, const core::vector3df& b) {
    const f32 dx = a.X - b.X, dz = a.Z - b.Z;
    const f32 d = std::sqrt(dx * dx + dz * dz);
    // A float at or beyond 2^31 (or not a number) has no int value: such a
    // distance saturates, so a player lost far away is never the nearest.
    return d < 2147483648.0f ? int(d) : std::numeric_limits<int>::max();
}

// The starting bound is exclusive: with 10000, a player exactly 10000 away is passed over. A
// leaveOut of -1 matches no index and so skips nobody.
int nearestTo(const Player* players, int count, int selected, const core::vector3df& point, int bound,
              int leaveOut) {
    int result = selected;
    for (int i = 0; i < count; ++i) {
        if (i == selected || i == leaveOut)
            continue;
        const int d = truncatedDistance(players[i].getPosition(), point);
        if (d < bound) {
            bound = d;
            result = i;
        }
    }
    return result;
}

int farthestFrom(const Player* players, int count, int selected, const core::vector3df& point) {
    int result = selected;
    // Starting from 0, a team-mate less than one unit away is never chosen.
    int best = 0;
    for (int i = 0; i < count; ++i) {
        if (i == selected)
            continue;
        const int d = truncatedDistance(players[i].getPosition(), point);
        if (d > best) {
            best = d;
            result = i;
        }
    }
    return result;
}

bool inSector(const core::vector3df& p, int a, const core::vector3df& m) {
    // 360 looks the same way as 0: a run to the left can leave it there.
    if (a == 360)
        a = 0;
    const f32 X = p.X, Z = p.Z, x = m.X, z = m.Z;
    auto within = [](f32 v, f32 centre, int w) { return centre - f32(w) <= v && v <= centre + f32(w); };
    // Along an axis the sector opens 45 degrees to either side: from the origin, a player at X 40,
    // Z 50 is inside, one at X 60, Z 50 is not. Angles between the axes take their whole quadrant
    // instead.
    if (a == 0)
        return z > Z && within(x, X, int(z - Z));
    if (a < 90)
        return x >= X && z >= Z;  // also every negative angle
    if (a == 90)
        return x > X && within(z, Z, int(x - X));
    if (a < 180)
        return x >= X && z <= Z;
    if (a == 180)
        return z < Z && within(x, X, int(Z - z));
    if (a < 270)
        return x <= X && z <= Z;
    if (a == 270)
        return x < X && within(z, Z, int(X - x));
    if (a < 360)
        return x <= X && z >= Z;
    return false;
}

int sectorSearch(const Player* players, int count, int passer, const core::vector3df& passerAt, int angle) {
    int result = -1;
    int best = 100000;
    for (int i = 0; i < count; ++i) {
        if (i == passer)
            continue;
        const core::vector3df at = players[i].getPosition();
        if (!inSector(passerAt, angle, at))
            continue;
        const int d = truncatedDistance(at, passerAt);
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

} // namespace grallow
