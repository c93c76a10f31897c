/*
 * Paints the ball by placing small samples on a unit sphere and finding the nearest panel centre
 * for each. buildPanels() supplies the centres once, rotate() turns a sample into the pattern's
 * frame, and the two inradii scale the distances. Lighting uses the unrotated normal, so spin
 * moves the pattern while the highlights stay put.
 */
#include "images/Football.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace forge::images {

namespace {

// Pentagon centres are the icosahedron's 12 vertices, hexagon centres its
// 20 face centres.
struct Panels {
    std::vector<Vec3> pentagons, hexagons;
};

Panels buildPanels() {
    const float phi = (1 + std::sqrt(5.0f)) / 2;
    Panels p;
    const float s[2] = {-1, 1};
    // Cyclic permutations of (0, +-1, +-phi): three for each of the four sign pairs, twelve
    // vertices in all.
    for (float a : s)
        for (float b : s) {
            p.pentagons.push_back(Vec3(0, a, b * phi).normalized());
            p.pentagons.push_back(Vec3(a, b * phi, 0).normalized());
            p.pentagons.push_back(Vec3(b * phi, 0, a).normalized());
        }
    // A face is three mutually neighbouring vertices (edge angle ~63.4 deg).
    const auto& v = p.pentagons;
    const float edgeDot = 0.4f; // neighbours: 1/sqrt(5); others: -1/sqrt(5) or less
    // With i < j < k each triple is visited once, so no face is added twice. v stays valid because
    // the loop only grows hexagons.
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            for (std::size_t k = j + 1; k < v.size(); ++k)
                if (v[i].dot(v[j]) > edgeDot && v[j].dot(v[k]) > edgeDot && v[i].dot(v[k]) > edgeDot)
                    p.hexagons.push_back((v[i] + v[j] + v[k]).normalized());
    return p;
}

Vec3 rotate(Vec3 p, float yaw, float pitch) {
    const float cy = std::cos(yaw), sy = std::sin(yaw);
    p = {cy * p.x + sy * p.z, p.y, -sy * p.x + cy * p.z};
    const float cp = std::cos(pitch), sp = std::sin(pitch);
    return {p.x, cp * p.y - sp * p.z, sp * p.y + cp * p.z};
}

// Angular distance from the panel centre to its edge, as seen from the
// sphere's centre (inradius angles of the spherical truncated icosahedron):
// weighting by them puts the seams where the real panels meet.
constexpr float kPentagonInradius = 0.2874f;
constexpr float kHexagonInradius = 0.3653f;

} // namespace

void paintFootball(Canvas& canvas, const FootballLook& look) {
    static const Panels panels = buildPanels();
    const Vec3 light = look.keyLight.normalized();
    const Vec3 rim = Vec3(0.8f, -0.3f, -0.5f).normalized();
    // The box may overhang the canvas, because blend() ignores pixels outside it.
    const int x0 = int(look.cx - look.radius - 2), x1 = int(look.cx + look.radius + 2);
    const int y0 = int(look.cy - look.radius - 2), y1 = int(look.cy + look.radius + 2);
    constexpr int kSub = 3;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec3 sum;
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const float px = (x + (sx + 0.5f) / kSub - look.cx) / look.radius;
                    const float py = (y + (sy + 0.5f) / kSub - look.cy) / look.radius;
                    const float rr = px * px + py * py;
                    // Outside the disc there is no sphere point, and sqrt(1 - rr) below needs rr
                    // under 1.
                    if (rr >= 1)
                        continue;
                    const Vec3 n(px, py, std::sqrt(1 - rr)); // view space, y down
                    const Vec3 q = rotate(n, look.spin, 0.5f + look.spin * 0.7f);
                    float best = 10, second = 10;
                    bool pentagon = false;
                    auto consider = [&](const Vec3& c, float inradius, bool isPentagon) {
                        // Rounding can push the dot product of two unit vectors just past 1, where
                        // acos gives NaN, hence the clamp. Dividing by the inradius makes the
                        // ratio 1 at the middle of a panel's edge, whichever kind it is.
                        const float a = std::acos(std::clamp(q.dot(c), -1.0f, 1.0f)) / inradius;
                        if (a < best) {
                            second = best;
                            best = a;
                            pentagon = isPentagon;
                        } else if (a < second) {
                            second = a;
                        }
                    };
                    for (const Vec3& c : panels.pentagons)
                        consider(c, kPentagonInradius, true);
                    for (const Vec3& c : panels.hexagons)
                        consider(c, kHexagonInradius, false);
                    Vec3 albedo = pentagon ? rgb(28, 30, 36) : rgb(236, 236, 232);
                    // Stitched seams: a thin dark groove where two panels meet.
                    const float seam = (second - best) * 0.3f * look.radius;
                    albedo = mix(rgb(70, 70, 75), albedo, smoothstep(0.4f, 1.4f, seam));
                    const float diffuse = std::max(0.0f, n.dot(light));
                    const Vec3 h = (light + Vec3(0, 0, 1)).normalized();
                    const float specular = std::pow(std::max(0.0f, n.dot(h)), pentagon ? 60.0f : 30.0f);
                    // rim points away from the viewer, so this light misses the ball's middle and
                    // catches only the side towards the upper right.
                    const float rimLight = std::pow(std::max(0.0f, n.dot(rim)), 3.0f);
                    Vec3 c = albedo * (look.keyColour * (0.12f + 0.95f * diffuse)) +
                             look.keyColour * (specular * (pentagon ? 0.5f : 0.35f)) +
                             look.rimColour * (rimLight * 0.45f) * albedo;
                    sum += c;
                    ++hits;
                }
            // The colour is the mean of the hits and the opacity their share: 3 hits of 9 blend at
            // 0.33, which smooths the outline.
            if (hits > 0)
                canvas.blend(x, y, sum * (1.0f / hits), float(hits) / (kSub * kSub));
        }
}

} // namespace forge::images
