#pragma once
// The painted markings of a pitch, laid out from the ground's lines.  The
// touch lines, end lines and halfway line sit on the game's own line values;
// the circles and boxes follow the proportions of a real pitch at the
// ground's scale, centred on each goal (whose posts need not be symmetric).
#include "grounds/GroundMesh.h"

namespace forge::grounds {

struct MarkingSizes {
    float lineWidth;        // every painted line, centred on its value
    float centreCircle;     // radius
    float penaltyHalfWidth, penaltyDepth;
    float goalAreaHalfWidth, goalAreaDepth; // 0: no goal area (street)
    float penaltySpot;      // distance from the end line
    float cornerArc;        // radius
};

MarkingSizes markingSizes(const grallow::Ground& ground);

// X of the middle of a goal's mouth.
inline float goalCentre(int upPost, int downPost) { return 0.5f * float(upPost + downPost); }

// Paints every marking into the mesh with material `paint`, a little above
// the grass: far lines are seen from 4000 units away, where a 24-bit depth
// buffer tells apart only about a unit.
void paintMarkings(GroundMesh& mesh, std::uint16_t paint, const grallow::Ground& ground);

inline constexpr float kPaintHeight = 2.0f;

} // namespace forge::grounds
