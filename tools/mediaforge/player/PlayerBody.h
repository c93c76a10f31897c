#pragma once
// The footballer's skin: a few hundred triangles in the bind pose, every
// vertex bound to one bone.
#include "common/MeshB3d.h"

#include <array>
#include <vector>

namespace forge::player {

struct Body {
    std::vector<b3d::Vertex> vertices;
    std::vector<int> vertexBone;              // one bone per vertex
    std::vector<std::array<int, 3>> triangles;
};

Body buildBody();

// Angle of u = 0 around the boots' long axis, measured from +Y towards +X:
// half a side past the sole, so that the sole is flat.
inline constexpr int kBootSides = 8;
inline constexpr double kBootStartAngle = 3.14159265358979323846 * (1.0 + 1.0 / kBootSides);

} // namespace forge::player
