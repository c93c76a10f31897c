/*
 * Paints one mast in screen space from a few projected world points. The lattice and lamp frame go
 * into a separate white layer, which is multiplied by the picture's sky weights and blended dark
 * onto the canvas. The lamps, glows and beam follow, straight onto the canvas and without the sky
 * weights, so they lie over the dark frame.
 */
#include "images/Floodlight.h"

#include "images/Paint.h"

#include <algorithm>
#include <cmath>

namespace forge::images {

namespace {

// Adds a cone of light from `from` towards `to`, widening from w0 to w1 and
// fading along its length.
void addBeam(Canvas& canvas, Vec2 from, Vec2 to, float w0, float w1, Vec3 colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = length2(dx, dy);
    if (len < 1)
        return;
    const float ux = dx / len, uy = dy / len;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const float px = x + 0.5f - from.x, py = y + 0.5f - from.y;
            // t runs from 0 to 1 along the beam, and across counts the sideways distance in local
            // widths. Brightness drops to e^-2, about 0.14, at one width, ramps in over the first
            // 8% and dies out at the far end: halfway along the axis it is 0.5^1.5, about 0.35.
            const float t = (px * ux + py * uy) / len;
            if (t <= 0 || t >= 1)
                continue;
            const float across = (px * -uy + py * ux) / mixf(w0, w1, t);
            const float k = std::exp(-across * across * 2) * std::pow(1 - t, 1.5f) * smoothstep(0.0f, 0.08f, t);
            if (k > 0.001f)
                canvas.add(x, y, colour * k);
        }
}

Vec2 lerp2(Vec2 p, Vec2 q, float t) { return Vec2{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; }

} // namespace

void paintFloodlight(StadiumPicture& picture, const Camera& camera, Vec3 base, float height) {
    Canvas& canvas = picture.canvas;
    const int w = canvas.width(), h = canvas.height();
    // The lattice: drawn into a coverage layer, then laid over the sky only.
    Canvas layer(w, h);
    const Vec3 across = Vec3(1, 0, 0);
    // A point that project() rejects keeps the initial value of s, so the mast must stand in front
    // of the camera.
    auto at = [&](Vec3 p) {
        Vec2 s{};
        camera.project(p, s);
        return s;
    };
    const float baseHalf = 2.2f, topHalf = 0.9f;
    const Vec3 top = base + Vec3(0, height, 0);
    const Vec2 bl = at(base - across * baseHalf), br = at(base + across * baseHalf);
    const Vec2 tl = at(top - across * topHalf), tr = at(top + across * topHalf);
    const float px = camera.scaleAt(camera.depthOf(top));
    const float rail = std::max(1.2f, 0.35f * px);
    const Vec3 white(1, 1, 1);
    strokeLine(layer, bl, tl, rail, white);
    strokeLine(layer, br, tr, rail, white);
    const int braces = 14;
    for (int i = 0; i < braces; ++i) {
        const float a = float(i) / braces, b = float(i + 1) / braces;
        // Each step draws a diagonal from the left leg up to the right one, then a rung back to
        // the left leg, where the next step begins.
        const Vec2 l0 = lerp2(bl, tl, a), r1 = lerp2(br, tr, b), l1 = lerp2(bl, tl, b);
        strokeLine(layer, l0, r1, rail * 0.6f, white);
        strokeLine(layer, r1, l1, rail * 0.6f, white);
    }
    // The lamp frame, leaning towards the pitch.
    const float bankW = 7.5f, bankH = 4.5f;
    const Vec3 lean = Vec3(0, 0, -1.2f);
    // The centre sits bankH above top, so the frame is 15 units wide and rises 9 units from the
    // top of the mast; only its upper edge gets the lean.
    const Vec3 c = top + Vec3(0, bankH, 0);
    const Vec2 q0 = at(c - across * bankW + Vec3(0, bankH, 0) + lean);
    const Vec2 q1 = at(c + across * bankW + Vec3(0, bankH, 0) + lean);
    const Vec2 q2 = at(c + across * bankW - Vec3(0, bankH, 0));
    const Vec2 q3 = at(c - across * bankW - Vec3(0, bankH, 0));
    fillPolygon(layer, {q0, q1, q2, q3}, white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = layer.at(x, y).x * picture.sky[std::size_t(y) * w + x];
            if (a > 0)
                canvas.blend(x, y, rgb(14, 16, 22), a);
        }
    // The lamps: a grid of hot spots, each with a small halo, and one
    // large soft glow for the whole bank.
    const int rows = 4, cols = 6;
    const Vec3 lampColour = rgb(255, 248, 226);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            // Cell centres keep the lamps off the frame's edges: u goes from 0.083 to 0.917 and v
            // from 0.125 to 0.875, top row first.
            const float u = (k + 0.5f) / cols, v = (r + 0.5f) / rows;
                const Vec2 p = lerp2(lerp2(q0, q1, u), lerp2(q3, q2, u), v);
            const float radius = std::max(1.0f, 0.45f * px);
            fillDisc(canvas, p.x, p.y, radius, lampColour);
            addGlow(canvas, p.x, p.y, radius * 1.8f, lampColour * 0.35f);
        }
    const Vec2 centre{(q0.x + q2.x) / 2, (q0.y + q2.y) / 2};
    addGlow(canvas, centre.x, centre.y, 5.0f * px, rgb(255, 246, 220) * 0.7f);
    addGlow(canvas, centre.x, centre.y, 14.0f * px, rgb(200, 214, 255) * 0.2f);
    addGlow(canvas, centre.x, centre.y, 40.0f * px, rgb(120, 140, 200) * 0.07f);
    // A faint beam of lit haze down onto the pitch.
    Vec2 aim{};
    camera.project(Vec3(base.x * 0.15f, 0, base.z * 0.1f), aim);
    addBeam(canvas, centre, aim, 4.0f * px, 0.35f * length2(aim.x - centre.x, aim.y - centre.y),
            rgb(170, 190, 255) * 0.09f);
}

} // namespace forge::images
