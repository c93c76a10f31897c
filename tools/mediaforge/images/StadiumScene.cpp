/*
 * Renders the stadium by casting a grid of rays through each pixel, then offers finishing steps
 * for the picture. A ray goes from the camera through trace to the shader, and the loop averages
 * colour, sky share and depth together. focusOnPitch blurs by that stored depth, so anything
 * painted on the canvas beforehand is blurred according to the scene behind it. paintBallShadow
 * needs only a canvas.
 */
#include "images/StadiumScene.h"

#include "images/StadiumGeometry.h"
#include "images/StadiumShading.h"

#include <algorithm>
#include <cmath>

namespace forge::images {

StadiumPicture paintStadium(const StadiumView& view) {
    const Camera camera(view.eye, view.target, view.fovX, view.width, view.height);
    const stadium::SurfaceShader shader(view);
    const std::size_t n = std::size_t(view.width) * view.height;
    StadiumPicture pic{Canvas(view.width, view.height), std::vector<float>(n), std::vector<float>(n)};
    // At least one ray per pixel is needed, or the averages below would divide by zero.
    const int samples = std::max(1, view.samples);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            Vec3 sum;
            int sky = 0;
            float depth = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Vec3 d = camera.ray(x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples);
                    const stadium::Hit h = stadium::trace(view.eye, d);
                    if (h.surface == stadium::Surface::Sky)
                        ++sky;
                    // A sky ray has t = 1e30 and would swamp the mean. With the cap, eight rays at
                    // 60 and one into the sky average (480 + 1000) / 9, about 164.
                    depth += std::min(h.t, 1000.0f);
                    sum += shader.shade(h, d);
                }
            pic.canvas.at(x, y) = sum * (1.0f / (samples * samples));
            pic.sky[std::size_t(y) * view.width + x] = float(sky) / (samples * samples);
            pic.depth[std::size_t(y) * view.width + x] = depth / (samples * samples);
        }
    return pic;
}

void focusOnPitch(StadiumPicture& picture, float sharpUntil, float blurredFrom, float sigma) {
    Canvas& c = picture.canvas;
    const int w = c.width(), h = c.height();
    // The kernel is cut at three sigma, so sigma 2 gives 13 taps. sigma must be above zero, as the
    // weights divide by its square.
    const int r = int(std::ceil(sigma * 3));
    std::vector<float> kernel(2 * r + 1);
    float total = 0;
    for (int i = -r; i <= r; ++i)
        total += kernel[i + r] = std::exp(-i * i / (2 * sigma * sigma));
    // Scaling the weights to a sum of 1 keeps the brightness unchanged.
    for (float& k : kernel)
        k /= total;
    auto pass = [&](const Canvas& in, bool horizontal) {
        Canvas out(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Vec3 sum;
                for (int i = -r; i <= r; ++i) {
                    // Reads past the border repeat the edge pixel, so the edges do not darken.
                    const int sx = horizontal ? std::clamp(x + i, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + i, 0, h - 1);
                    sum += in.at(sx, sy) * kernel[i + r];
                }
                out.at(x, y) = sum;
            }
        return out;
    };
    // Two one-dimensional passes equal the full square kernel at far less cost. The blurred copy
    // must be complete before the loop below overwrites c.
    const Canvas blurred = pass(pass(c, true), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float k = smoothstep(sharpUntil, blurredFrom, picture.depth[std::size_t(y) * w + x]);
            c.at(x, y) = mix(c.at(x, y), blurred.at(x, y), k);
        }
}

void paintBallShadow(Canvas& canvas, float cx, float cy, float r) {
    // A flattened soft ellipse under the ball, a little away from the light.
    const float sx = cx + r * 0.25f, sy = cy + r * 0.92f;
    const float rx = r * 1.05f, ry = r * 0.28f;
    // At two radii the darkening is 0.75 * exp(-6.4), about 0.001, so the box can end there.
    for (int y = int(sy - ry * 2); y <= int(sy + ry * 2); ++y)
        for (int x = int(sx - rx * 2); x <= int(sx + rx * 2); ++x) {
            if (!canvas.inside(x, y))
                continue;
            const float dx = (x + 0.5f - sx) / rx, dy = (y + 0.5f - sy) / ry;
            const float d2 = dx * dx + dy * dy;
            const float a = 0.75f * std::exp(-d2 * 1.6f);
            canvas.at(x, y) = canvas.at(x, y) * (1 - a);
        }
}

} // namespace forge::images
