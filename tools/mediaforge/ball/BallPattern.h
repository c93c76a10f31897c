#pragma once
// The panels of a football: twelve black pentagons among twenty white
// hexagons (a truncated icosahedron), painted as a latitude-longitude map.
#include "common/Image.h"
#include <irrlicht.h>

namespace forge {

// The map's pixel (column, row) shows the direction at longitude
// 2 pi (column + 0.5) / width and polar angle pi (row + 0.5) / height.
Image ballPattern(int width, int height);

// The unit direction at longitude `lon` and polar angle `polar` (radians),
// Y being the pole: the same mapping the ball's mesh uses.
irr::core::vector3df sphereDirection(double lon, double polar);

} // namespace forge
