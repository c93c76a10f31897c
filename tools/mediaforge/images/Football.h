#pragma once
// A classic black-and-white football (a truncated icosahedron: twelve
// pentagons, twenty hexagons) painted as a lit sphere.
#include "images/Canvas.h"

namespace forge::images {

struct FootballLook {
    float cx = 0, cy = 0, radius = 50; // on the canvas, pixels
    Vec3 keyLight{-0.5f, -0.6f, 0.62f}; // towards the light: x right, y down, z to the viewer
    Vec3 keyColour = rgb(255, 250, 235);
    Vec3 rimColour = rgb(150, 180, 255); // a second floodlight behind, right
    float spin = 0.4f;                  // turns the pattern, radians
};

void paintFootball(Canvas& canvas, const FootballLook& look);

} // namespace forge::images
