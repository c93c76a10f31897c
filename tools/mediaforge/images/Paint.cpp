/*
 * Draws shapes and coverage masks into a Canvas, pixel by pixel. The shape routines bound the
 * pixels a shape can reach, turn scanline crossings or a distance into a coverage or weight, and
 * let that scale what they write. Masks take another route: dilate, blur and shear each return a
 * new Mask, and paintMask puts one on the canvas. Since dilate and blur pad all sides, the paint
 * offset has to move back by the padding to keep the shape in place.
 */
#include "images/Paint.h"

#include <algorithm>
#include <cmath>

namespace forge::images {

void fillPolygon(Canvas& canvas, const std::vector<Vec2>& points, Vec3 colour, float alpha) {
    if (points.size() < 3)
        return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, int(std::floor(minY)));
    const int y1 = std::min(canvas.height() - 1, int(std::ceil(maxY)));
    constexpr int kSub = 4;
    std::vector<float> coverage(std::size_t(canvas.width()) + 2);
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            const float sy = y + (s + 0.5f) / kSub;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Vec2 a = points[i], b = points[(i + 1) % points.size()];
                // The half-open test counts a vertex lying exactly on the sample row for one side
                // only, so a closed outline yields an even number of crossings. It also skips
                // horizontal edges, which would divide by zero.
                if ((a.y <= sy) != (b.y <= sy))
                    crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit: with crossings at 2, 5, 7 and 9, the
            // spans 2 to 5 and 7 to 9 are filled and the gap between them is not.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Exact coverage of the span [xa, xb) along this sub-row.
                const float xa = std::clamp(crossings[i], 0.0f, float(canvas.width()));
                const float xb = std::clamp(crossings[i + 1], 0.0f, float(canvas.width()));
                if (xb <= xa)
                    continue;
                any = true;
                const int ia = int(xa), ib = int(xb);
                if (ia == ib) {
                    coverage[ia] += (xb - xa) / kSub;
                    continue;
                }
                // A span from 2.25 to 5.5 gives pixel 2 a share of 0.75, pixels 3 and 4 a full
                // share and pixel 5 a share of 0.5, each divided by kSub.
                coverage[ia] += (ia + 1 - xa) / kSub;
                for (int x = ia + 1; x < ib; ++x)
                    coverage[x] += 1.0f / kSub;
                // A span clamped to the right edge ends at ib == width, which is no pixel.
                if (ib < canvas.width())
                    coverage[ib] += (xb - ib) / kSub;
            }
        }
        if (!any)
            continue;
        for (int x = 0; x < canvas.width(); ++x)
            if (coverage[x] > 0)
                canvas.blend(x, y, colour, alpha * std::min(1.0f, coverage[x]));
    }
}

void fillDisc(Canvas& canvas, float cx, float cy, float radius, Vec3 colour, float alpha) {
    const int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    const int y0 = int(std::floor(cy - radius - 1)), y1 = int(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = length2(x + 0.5f - cx, y + 0.5f - cy);
            // The edge is a ramp one pixel wide centred on the radius: for radius 10, coverage is
            // 1 at distance 9.5, 0.5 at 10 and 0 at 10.5.
            const float c = clamp01(radius - d + 0.5f);
            if (c > 0)
                canvas.blend(x, y, colour, alpha * c);
        }
}

void strokeLine(Canvas& canvas, Vec2 a, Vec2 b, float width, Vec3 colour, float alpha) {
    const float r = width / 2;
    const int x0 = int(std::floor(std::min(a.x, b.x) - r - 1)), x1 = int(std::ceil(std::max(a.x, b.x) + r + 1));
    const int y0 = int(std::floor(std::min(a.y, b.y) - r - 1)), y1 = int(std::ceil(std::max(a.y, b.y) + r + 1));
    const float dx = b.x - a.x, dy = b.y - a.y;
    // The floor keeps the division below valid when a equals b; t is then 0 and the stroke becomes
    // a disc.
    const float len2 = std::max(1e-6f, dx * dx + dy * dy);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            // Clamping the projection makes points beyond an end measure to that end point, which
            // rounds the caps.
            const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
            const float d = length2(px - t * dx, py - t * dy);
            const float c = clamp01(r - d + 0.5f);
            if (c > 0)
                canvas.blend(x, y, colour, alpha * c);
        }
}

void addGlow(Canvas& canvas, float cx, float cy, float sigma, Vec3 colour) {
    // At 3.5 sigma the Gaussian has dropped to exp(-6.125), about 0.002 of the centre, so little
    // light is cut off.
    const float reach = sigma * 3.5f;
    const int x0 = std::max(0, int(cx - reach)), x1 = std::min(canvas.width() - 1, int(cx + reach));
    const int y0 = std::max(0, int(cy - reach)), y1 = std::min(canvas.height() - 1, int(cy + reach));
    // sigma must not be zero, as its square is the divisor.
    const float k = -1.0f / (2 * sigma * sigma);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            canvas.add(x, y, colour * std::exp((dx * dx + dy * dy) * k));
        }
}

float roundedRectWeight(float x, float y, float left, float top, float right, float bottom,
                        float radius, float feather) {
    // Signed distance to the rounded rectangle, negative inside.
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // The box is shrunk by the radius to a core, and the radius is taken off the distance to that
    // core. For a box 100 by 40 with radius 10, a point 2 inside the middle of the right edge has
    // qx = 8, qy = -10 and d = 8 - 10 = -2.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float outside = length2(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
    return 1.0f - smoothstep(-feather / 2, feather / 2, d);
}

void calmRegion(Canvas& canvas, float left, float top, float right, float bottom, float factor,
                float desaturate, float feather) {
    const int x0 = std::max(0, int(left - feather)), x1 = std::min(canvas.width() - 1, int(right + feather));
    const int y0 = std::max(0, int(top - feather)), y1 = std::min(canvas.height() - 1, int(bottom + feather));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float w = roundedRectWeight(x + 0.5f, y + 0.5f, left, top, right, bottom,
                                              feather, feather);
            if (w <= 0)
                continue;
            Vec3& p = canvas.at(x, y);
            // The weights add up to 1, so a pixel that is already grey keeps its level until
            // factor is applied.
            const float grey = p.x * 0.3f + p.y * 0.59f + p.z * 0.11f;
            const Vec3 calm = mix(p, Vec3(grey, grey, grey), desaturate) * factor;
            p = mix(p, calm, w);
        }
}

Mask dilate(const Mask& mask, float radius) {
    const int r = int(std::ceil(radius));
    Mask out(mask.width + 2 * r, mask.height + 2 * r);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r && best < 1; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const float d = length2(float(dx), float(dy));
                    // Neighbours count through a soft disc and the strongest wins. Radius 1.5
                    // weighs the offset (1, 1) with 1.5 - 1.414 + 0.5 = 0.586.
                    const float edge = clamp01(radius - d + 0.5f);
                    if (edge <= 0)
                        continue;
                    best = std::max(best, mask.at(x - r + dx, y - r + dy) * edge);
                }
            out.ref(x, y) = best;
        }
    return out;
}

namespace {
Mask boxPass(const Mask& in, int r, bool horizontal) {
    Mask out(in.width, in.height);
    const float scale = 1.0f / (2 * r + 1);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float sum = 0;
            for (int k = -r; k <= r; ++k)
                sum += horizontal ? in.at(x + k, y) : in.at(x, y + k);
            out.ref(x, y) = sum * scale;
        }
    return out;
}
} // namespace

Mask blur(const Mask& mask, int radius) {
    // Pad so that the blur can spread beyond the shape's own box.
    const int pad = radius * 3;
    Mask m(mask.width + 2 * pad, mask.height + 2 * pad);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            m.ref(x + pad, y + pad) = mask.at(x, y);
    // Each round spreads the shape by radius pixels, which uses up the pad after three. Together
    // they have a variance of radius * (radius + 1), so radius 4 acts like a sigma of about 4.5.
    for (int i = 0; i < 3; ++i)
        m = boxPass(boxPass(m, radius, true), radius, false);
    return m;
}

Mask shear(const Mask& mask, float slant) {
    const int extra = int(std::ceil(std::fabs(slant) * mask.height));
    Mask out(mask.width + extra, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        // Rows lean right towards the top: the baseline stays put.
        const float shift = slant * (mask.height - 1 - y);
        for (int x = 0; x < out.width; ++x) {
            // Output pixels are traced back to their source: with a shift of 2.5, output 10 reads
            // position 7.5 and takes half each of source pixels 7 and 8.
            const float sx = x - shift;
            const int ix = int(std::floor(sx));
            const float f = sx - ix;
            out.ref(x, y) = mask.at(ix, y) * (1 - f) + mask.at(ix + 1, y) * f;
        }
    }
    return out;
}

void paintMask(Canvas& canvas, const Mask& mask, int ox, int oy,
               const std::function<Vec3(int, int)>& colour, float alpha) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const float a = mask.at(x, y);
            // colour runs only for covered pixels, which saves calls over empty padding.
            if (a > 0)
                canvas.blend(ox + x, oy + y, colour(x, y), a * alpha);
        }
}

} // namespace forge::images
