#pragma once
// Floodlight masts in the painted stadium.
#include "images/Camera.h"
#include "images/StadiumScene.h"

namespace forge::images {

// A floodlight mast standing at `base` (on the ground, behind a stand):
// the lattice shows only against the sky, the lamps shine over everything.
void paintFloodlight(StadiumPicture& picture, const Camera& camera, Vec3 base, float height);

} // namespace forge::images
