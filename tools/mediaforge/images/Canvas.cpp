/*
 * Collects painted colour as unclamped floats through blend() and add(), then toImage() rounds
 * everything once to bytes.
 */
#include "images/Canvas.h"

#include "common/Rng.h"

namespace forge::images {

Canvas::Canvas(int width, int height, Vec3 fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

void Canvas::blend(int x, int y, Vec3 c, float a) {
    if (!inside(x, y) || a <= 0)
        return;
    Vec3& d = at(x, y);
    d = mix(d, c, clamp01(a));
}

void Canvas::add(int x, int y, Vec3 c) {
    if (inside(x, y))
        at(x, y) += c;
}

Image Canvas::toImage(std::uint64_t ditherSeed) const {
    Rng rng(ditherSeed);
    Image image(width_, height_);
    // The dither moves a value by at most 0.45 of a step before truncation, so with unit() in 0..1
    // black becomes 0.05 to 0.95 and stays 0, and white stays 255.
    auto channel = [&rng](float v) {
        const float d = float(rng.unit()) - 0.5f;
        const float s = clamp01(v) * 255.0f + d * 0.9f + 0.5f;
        return std::uint8_t(s < 0 ? 0 : (s > 255 ? 255 : s));
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Vec3 p = at(x, y);
            image.at(x, y) = Rgba{channel(p.x), channel(p.y), channel(p.z), 255};
        }
    return image;
}

} // namespace forge::images
