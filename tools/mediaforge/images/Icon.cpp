#include "images/Icon.h"

#include <algorithm>

#include "images/Football.h"

namespace forge::images {

namespace {

// How much of the pixel centred at (x, y) lies inside a square of side
// `size` with corners rounded to `radius`: a one-pixel soft edge.
float roundedSquareCoverage(float x, float y, float size, float radius) {
    const float half = size / 2;
    const float dx = std::max(std::abs(x - half) - (half - radius), 0.0f);
    const float dy = std::max(std::abs(y - half) - (half - radius), 0.0f);
    return clamp01(radius - length2(dx, dy) + 0.5f);
}

} // namespace

Image paintIcon(int size) {
    const float s = float(size);
    Canvas canvas(size, size);
    // Mown stripes, lighter toward the top as under floodlights.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool light = (x * 6 / size) % 2 == 0;
            const Vec3 grass = light ? rgb(74, 160, 64) : rgb(58, 138, 52);
            canvas.at(x, y) = grass * (1.1f - 0.3f * float(y) / s);
        }
    FootballLook ball;
    ball.cx = s / 2;
    ball.cy = s / 2;
    ball.radius = s * 0.34f;
    paintFootball(canvas, ball);

    Image icon = canvas.toImage(0x1C0Dull + std::uint64_t(size));
    const float radius = s * 0.18f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.at(x, y).a = std::uint8_t(255 * roundedSquareCoverage(x + 0.5f, y + 0.5f, s, radius) + 0.5f);
    return icon;
}

} // namespace forge::images
