#pragma once
// Stands, roofs, tracks and aprons are cross-sections swept along a path
// round the pitch.  A cross-section is a walk through points (out, y): `out`
// is the distance outwards from the path, `y` the height.  A solid section
// is walked clockwise as seen along the path with the pitch on the left:
// from the ground at its pitch side, over its top, down its back.  Every
// band between two points then faces out of the solid.
#include "grounds/GroundMesh.h"

#include <functional>
#include <vector>

namespace forge::grounds {

struct PathPoint {
    vector3df at;    // on the ground
    vector3df out;   // unit, horizontal, away from the pitch
    float u = 0;     // distance along the path
    float low = 0;   // 0: the section as drawn; 1: its low variant
};
using Path = std::vector<PathPoint>;

// A closed rectangle with rounded corners round the pitch; the last point
// repeats the first.  Straight runs are cut every `step` units.
Path roundedRect(float xLo, float xHi, float zLo, float zHi, float radius, float step);

// A closed running-track shape: straights along Z at x = ±halfWidth between
// z = ±halfStraight, and half circles round each end.
Path trackShape(float halfWidth, float halfStraight, float step);

// An open straight run from `from` to `to`, facing `out`.  Pictures read
// the right way round when the run goes from left to right as seen from
// the pitch.
Path straightRun(vector3df from, vector3df to, vector3df out, float step);

// Sets each point's `low` from its outward direction.
void setLowness(Path& path, const std::function<float(vector3df out)>& lowness);

struct SectionPoint {
    float out, y;
};

struct Band {
    std::uint16_t material;
    float uTile, vTile; // texture repeats: along the path, across the band
};

struct Section {
    std::vector<SectionPoint> points;
    std::vector<SectionPoint> low;  // same length as `points`, or empty
    std::vector<Band> bands;        // band i joins point i and i + 1
    bool closed = false;            // the last point joins the first (a roof)
};

// Sweeps the section along the path.  An open path gets its two ends closed
// with material `cap` when `cap` is not negative.
void sweep(GroundMesh& mesh, const Path& path, const Section& section, int cap = -1);

// The convex floor inside a closed path, fanned from the centre spot, with
// the texture repeating every `tile` units (u along X, v along Z).
void floorInside(GroundMesh& mesh, std::uint16_t material, const Path& path, float tile);

} // namespace forge::grounds
