#pragma once
// Anti-aliased drawing on a Canvas: polygons, discs, glows, soft shading of
// regions, and coverage masks (text) with outline and shadow.
#include "common/TextRaster.h"
#include "images/Canvas.h"

#include <functional>
#include <vector>

namespace forge::images {

struct Vec2 {
    float x = 0, y = 0;
};

// Fills a polygon (even-odd rule) with exact horizontal and 4-fold vertical
// coverage.
void fillPolygon(Canvas& canvas, const std::vector<Vec2>& points, Vec3 colour, float alpha = 1);
void fillDisc(Canvas& canvas, float cx, float cy, float radius, Vec3 colour, float alpha = 1);
// A thick straight stroke with round ends.
void strokeLine(Canvas& canvas, Vec2 a, Vec2 b, float width, Vec3 colour, float alpha = 1);
// Adds a Gaussian spot of light: colour at the centre, falling off with sigma.
void addGlow(Canvas& canvas, float cx, float cy, float sigma, Vec3 colour);

// Soft-edged rounded rectangle: 1 inside, 0 outside, smooth over `feather`.
float roundedRectWeight(float x, float y, float left, float top, float right, float bottom,
                        float radius, float feather);
// Multiplies the pixels inside a soft rounded rectangle by `factor` and
// pulls their colour towards their own grey by `desaturate` (0..1): the
// calm, dark ground under menu buttons and titles.
void calmRegion(Canvas& canvas, float left, float top, float right, float bottom, float factor,
                float desaturate, float feather);

// Coverage-mask operations.
Mask dilate(const Mask& mask, float radius);   // grows the shape by radius pixels
Mask blur(const Mask& mask, int radius);        // three box passes, about Gaussian
Mask shear(const Mask& mask, float slant);      // leans the shape right by slant * height
// Paints mask-covered pixels, the colour chosen per pixel (x, y in mask
// coordinates), at canvas offset (ox, oy).
void paintMask(Canvas& canvas, const Mask& mask, int ox, int oy,
               const std::function<Vec3(int, int)>& colour, float alpha = 1);

} // namespace forge::images
