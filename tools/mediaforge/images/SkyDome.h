#pragma once
#include "images/Canvas.h"

namespace forge::images {

// The daylight sky for the engine's sky dome.  The dome is a full sphere
// (sphere percentage 2) that spreads the top 95% of the texture from the
// zenith (top row) through the horizon (at 47.5% of the height) down to the
// nadir; u runs once around the horizon, so the picture wraps left to right.
Canvas paintSkyDome(int width, int height);

} // namespace forge::images
