#pragma once
// A floodlit stadium at night, ray-cast from a camera: pitch with its
// markings, advertising boards, stands full of spectators, roofs and the
// night sky.  The menu title art and the loading screen are painted over it.
#include "images/Camera.h"
#include "images/Canvas.h"

#include <cstdint>
#include <vector>

namespace forge::images {

struct StadiumView {
    int width = 1280, height = 768;
    Vec3 eye{0, 20, -50};
    Vec3 target{0, 9, 40};
    float fovX = 72;        // degrees
    float exposure = 1.0f;  // overall brightness of the lit scene
    std::uint64_t seed = 1; // crowd, stars, grass
    int samples = 3;        // rays per pixel along each axis (anti-aliasing)
};

struct StadiumPicture {
    Canvas canvas;
    std::vector<float> sky;   // per pixel, the share of the pixel that sees sky
    std::vector<float> depth; // per pixel, the mean distance seen (metres)
};

StadiumPicture paintStadium(const StadiumView& view);

// Blurs what lies far from the camera, as a photograph focused on the near
// pitch would: the crowd turns into a calm texture behind the menus.
// Sharp up to `sharpUntil` metres, fully blurred (Gaussian sigma, pixels)
// from `blurredFrom` on.
void focusOnPitch(StadiumPicture& picture, float sharpUntil, float blurredFrom, float sigma);

// The soft shadow a ball at canvas position (cx, cy) with radius r casts on
// the grass below it.
void paintBallShadow(Canvas& canvas, float cx, float cy, float r);

} // namespace forge::images
