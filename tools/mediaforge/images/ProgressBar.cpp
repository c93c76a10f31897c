#include "images/ProgressBar.h"

#include "images/Canvas.h"
#include "images/Paint.h"

#include <cmath>

namespace forge::images {

namespace {

// Coverage of the rounded rectangle inset by `inset` pixels from the
// picture's edges, sampled 4 x 4 per pixel.
float roundedCoverage(int x, int y, float inset, float radius) {
    float sum = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
            sum += roundedRectWeight(px, py, inset, inset, kBarWidth - inset, kBarHeight - inset,
                                     radius, 0.001f);
        }
    return sum / 16;
}

std::uint8_t byte(float v) { return std::uint8_t(std::lround(clamp01(v) * 255)); }

} // namespace

Image paintProgressFill() {
    Image image(kBarWidth, kBarHeight, Rgba{255, 255, 255, 0});
    for (int y = 0; y < kBarHeight; ++y)
        for (int x = 0; x < kBarWidth; ++x) {
            const float a = roundedCoverage(x, y, 2, 6);
            if (a <= 0)
                continue;
            const float v = (y + 0.5f) / kBarHeight;
            // Gloss: a bright upper half with a sharp highlight near the top,
            // a deeper lower half that lifts again at the bottom edge.
            float shade = v < 0.5f ? mixf(1.0f, 0.88f, v / 0.5f) : mixf(0.7f, 0.84f, (v - 0.5f) / 0.5f);
            shade += 0.12f * std::exp(-std::pow((v - 0.22f) * 10, 2.0f));
            // Faint diagonal bands, so a growing bar looks on the move.
            const float band = std::fmod(x + y + 1000.0f, 16.0f) / 16.0f;
            shade *= 0.94f + 0.06f * smoothstep(0.35f, 0.5f, band) * (1 - smoothstep(0.85f, 1.0f, band));
            const std::uint8_t s = byte(shade);
            image.at(x, y) = Rgba{s, s, s, byte(a)};
        }
    return image;
}

Image paintProgressFrame() {
    Image image(kBarWidth, kBarHeight, Rgba{255, 255, 255, 0});
    for (int y = 0; y < kBarHeight; ++y)
        for (int x = 0; x < kBarWidth; ++x) {
            // A light ring two pixels wide, a dark line inside it for
            // contrast against the fill, and nothing in the middle.
            const float outer = roundedCoverage(x, y, 0, 8);
            const float ring = outer - roundedCoverage(x, y, 2, 6);
            const float line = roundedCoverage(x, y, 2, 6) - roundedCoverage(x, y, 3, 5);
            const float v = (y + 0.5f) / kBarHeight;
            const Vec3 light = mix(rgb(250, 250, 255), rgb(150, 158, 172), v);
            const float a = ring * 0.95f + line * 0.45f;
            if (a <= 0.002f)
                continue;
            const Vec3 c = mix(rgb(10, 12, 18), light, ring * 0.95f / a);
            image.at(x, y) = Rgba{byte(c.x), byte(c.y), byte(c.z), byte(a)};
        }
    return image;
}

} // namespace forge::images
