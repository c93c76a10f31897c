/*
 * The ball's position is sorted into a zone, and the zone together with the two possession flags
 * then selects a target set. The set depends on the zone's half, so zoneOf has to succeed first;
 * without a zone positionByZone returns before it moves anyone.
 */
#include "teamlogic/Zones.h"

namespace grallow {

using irr::f32;

std::optional<int> zoneOf(f32 bx, f32 bz, const PitchLines& lines) {
    const f32 leftQuarter = f32(quarterLine(lines.leftLine));
    const f32 rightQuarter = f32(quarterLine(lines.rightLine));
    // Rows in order, first match wins; all tests strict, so the axes
    // themselves fall through every row.
    struct Row {
        bool holds;
        int zone;
    };
    // The end zones must come before the middle ones, whose tests also hold at the ends. With a
    // left line of 2001 the quarter line is 1000: a ball at Z = 1200 and X > 0 matches zones 1 and
    // 3 and gets 1, while one at exactly 1000 gets 3.
    const Row rows[] = {
        {bz > leftQuarter && bx > 0, 1},  {bz > leftQuarter && bx < 0, 2},
        {bz > 0 && bx > 0, 3},            {bz > 0 && bx < 0, 4},
        {bz < rightQuarter && bx > 0, 5}, {bz < rightQuarter && bx < 0, 6},
        {bz < 0 && bx > 0, 7},            {bz < 0 && bx < 0, 8},
    };
    for (const Row& row : rows)
        if (row.holds)
            return row.zone;
    return std::nullopt;
}

// Only the flag of the team defending that half is read, which settles both the free ball and the
// shared one. In zone 3 with neither team holding, t2hasball is false and team 1's set applies.
BallSet ballSetFor(int zone, bool t1hasball, bool t2hasball) {
    if (leftHalfZone(zone))
        return t2hasball ? BallSet::team2Ball : BallSet::team1Ball;
    return t1hasball ? BallSet::team1Ball : BallSet::team2Ball;
}


} // namespace grallow
