/*
 * Builds the footballer's bind-pose mesh out of tubes, each a stack of elliptical rings bound to
 * one bone. buildBody() describes the parts from torso to boots, and Builder::add() turns each
 * into a grid of vertices, outward-facing triangles and optional end caps. Vertices and their
 * bones grow in two parallel arrays, and triangles refer to them by index. Those indices hold
 * until take() renumbers everything, so it must come last.
 */
#include "player/PlayerBody.h"

#include "player/PlayerAtlas.h"
#include "player/PlayerSkeleton.h"

#include <algorithm>

namespace forge::player {
namespace {

// One cross-section of a tube: an ellipse with radius `a` across X and `b`
// along the tube's other cross axis (Z for upright parts, Y for the boots).
struct Ring {
    Vec3 centre;
    // Neither may be zero, because add() divides by both to get the normals.
    double a, b;
};

// Lies outside Patch, whose values start at 0 and index kPatches.
constexpr int kNoCap = -1;

struct Tube {
    Bone bone;
    Part part;
    bool alongZ;            // boots run heel to toe; everything else top to bottom
    int sides;
    // At least two, from top to bottom or heel to toe. The first and last centres must differ
    // along the tube, since v is divided by the distance between them.
    std::vector<Ring> rings;
    int startCap, endCap;   // Patch, or kNoCap where the end is hidden inside another part
};

// Upright tubes start their seam on the figure's left (-X) so that u = 0.25
// is the front and u = 0.75 the back.
constexpr double kUprightStartAngle = -kPi / 2;

class Builder {
public:
    void add(const Tube& tube) {
        const Region& r = kRegions[tube.part];
        const std::vector<Ring>& rings = tube.rings;
        const double startAngle = tube.alongZ ? kBootStartAngle : kUprightStartAngle;
        const Vec3 axisB = tube.alongZ ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        auto along = [&](Vec3 p) { return tube.alongZ ? p.z : p.y; };
        const double first = along(rings.front().centre), last = along(rings.back().centre);

        std::vector<int> rowStart;
        for (const Ring& ring : rings) {
            rowStart.push_back(int(body_.vertices.size()));
            // v follows real distance, not the ring's number, so the texture is not stretched
            // between unevenly spaced rings. The shorts' middle ring gets (4.1 - 4.62) / (3.55 -
            // 4.62) = 0.49; both differences are negative, so v still runs from 0 to 1.
            const double v = (along(ring.centre) - first) / (last - first);
            // One vertex more than there are sides: the last repeats the first one's place but has
            // u = 1 instead of 0. Sharing a single vertex would squeeze the whole texture
            // backwards into the last side.
            for (int k = 0; k <= tube.sides; ++k) {
                const double u = double(k) / tube.sides;
                const double angle = startAngle + 2 * kPi * u;
                const double s = std::sin(angle), c = std::cos(angle);
                const Vec3 p = ring.centre + Vec3{1, 0, 0} * (ring.a * s) + axisB * (ring.b * c);
                // The normal of an ellipse divides by the radii where the position multiplies by
                // them. It ignores the tube's taper, so it has no part along the tube's axis.
                const Vec3 n = normalized(Vec3{1, 0, 0} * (s / ring.a) + axisB * (c / ring.b));
                addVertex(p, n, uvIn(r, u, v), tube.bone);
            }
        }
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            // A point on the axis between the two rings, inside the surface, from which
            // addFacing() tells outward from inward.
            const Vec3 mid = (rings[i].centre + rings[i + 1].centre) * 0.5;
            for (int k = 0; k < tube.sides; ++k) {
                // a and b lie on one ring, d and c below them on the next; the quad is split along
                // a-c.
                const int a = rowStart[i] + k, b = a + 1;
                const int d = rowStart[i + 1] + k, c = d + 1;
                addFacing(a, b, c, mid);
                addFacing(a, c, d, mid);
            }
        }
        const Vec3 axis = normalized(rings.back().centre - rings.front().centre);
        if (tube.startCap != kNoCap)
            addCap(rings.front(), rowStart.front(), tube, kPatches[tube.startCap], axis * -1.0);
        if (tube.endCap != kNoCap)
            addCap(rings.back(), rowStart.back(), tube, kPatches[tube.endCap], axis);
    }

    // The soles rest on the ground.
    void clampToFloor(int fromVertex) {
        // Touches everything from fromVertex to the end, so it must run before another part is
        // added.
        for (std::size_t i = std::size_t(fromVertex); i < body_.vertices.size(); ++i)
            body_.vertices[i].position[1] = std::max(body_.vertices[i].position[1], 0.0f);
    }

    int vertexCount() const { return int(body_.vertices.size()); }

    // Renumbers the vertices in the order the triangles first use them, the
    // order in which the engine's loader lays them out, so that a vertex
    // keeps its index from this file into the engine.
    Body take() {
        // -1 marks a vertex no triangle has used yet. If the first triangle is {4, 2, 7}, those
        // vertices become 0, 1 and 2; a vertex that no triangle uses is dropped.
        std::vector<int> newIndex(body_.vertices.size(), -1);
        Body ordered;
        for (auto& triangle : body_.triangles)
            for (int& index : triangle) {
                int& mapped = newIndex[std::size_t(index)];
                if (mapped < 0) {
                    mapped = int(ordered.vertices.size());
                    ordered.vertices.push_back(body_.vertices[std::size_t(index)]);
                    ordered.vertexBone.push_back(body_.vertexBone[std::size_t(index)]);
                }
                index = mapped;
            }
        // The triangles are moved out, so a builder can be taken only once.
        ordered.triangles = std::move(body_.triangles);
        return ordered;
    }

private:
    // Turns u and v within a region into texture coordinates: the shirt's u = 0.5 gives (3 + 0.5 *
    // 128) / 256 = 0.26.
    static std::array<float, 2> uvIn(const Region& r, double u, double v) {
        return {float((r.x + u * r.w) / kTextureSize), float((r.y + v * r.h) / kTextureSize)};
    }

    // The one place where vertices are added, which keeps body_.vertices and body_.vertexBone the
    // same length.
    int addVertex(Vec3 p, Vec3 n, std::array<float, 2> uv, Bone bone) {
        b3d::Vertex vertex;
        vertex.position = {float(p.x), float(p.y), float(p.z)};
        vertex.normal = {float(n.x), float(n.y), float(n.z)};
        vertex.uv = uv;
        body_.vertices.push_back(vertex);
        body_.vertexBone.push_back(bone);
        return int(body_.vertices.size()) - 1;
    }

    Vec3 position(int i) const {
        const auto& p = body_.vertices[std::size_t(i)].position;
        return {p[0], p[1], p[2]};
    }

    // Adds the triangle wound so that the engine sees its front from outside,
    // `inside` being a point the surface wraps around.
    void addFacing(int a, int b, int c, Vec3 inside) {
        const Vec3 pa = position(a), pb = position(b), pc = position(c);
        const Vec3 normal = cross(pb - pa, pc - pa);
        // A triangle with almost no area has no usable facing and is left out. The cross product's
        // length is twice the area, so the limit is an area of 5e-7.
        if (dot(normal, normal) < 1e-12)
            return;
        const Vec3 out = (pa + pb + pc) * (1.0 / 3.0) - inside;
        // Swapping b and c reverses the winding, so callers may pass corners in either order.
        if (dot(normal, out) >= 0)
            body_.triangles.push_back({a, b, c});
        else
            body_.triangles.push_back({a, c, b});
    }

    // A fan closing a tube end, slightly domed, in one flat colour.
    void addCap(const Ring& ring, int row, const Tube& tube, const Region& patch, Vec3 outward) {
        const std::array<float, 2> uv = uvIn(patch, 0.5, 0.5);
        const double dome = 0.3 * std::min(ring.a, ring.b);
        const int centre = addVertex(ring.centre + outward * dome, outward, uv, tube.bone);
        const int first = vertexCount();
        // The rim is copied because the cap needs its own normal and flat colour; the tube's
        // vertices carry other ones. The copy at the seam is not needed here, as the modulo below
        // closes the fan.
        for (int k = 0; k < tube.sides; ++k)
            addVertex(position(row + k), outward, uv, tube.bone);
        for (int k = 0; k < tube.sides; ++k)
            addFacing(centre, first + k, first + (k + 1) % tube.sides, ring.centre - outward);
    }

    Body body_;
};

} // namespace

Body buildBody() {
    Builder b;
    const double x = kHipX, ax = kArmX;
    b.add({Chest, Shirt, false, 8,
           {{{0, 6.70, 0}, 0.40, 0.28}, {{0, 6.45, 0}, 0.88, 0.40}, {{0, 5.85, 0.02}, 0.80, 0.44},
            {{0, 5.1, 0.02}, 0.66, 0.40}, {{0, 4.42, 0}, 0.64, 0.38}},
           ShirtPatch, ShirtPatch});
    // The top is left open because it starts at 4.62, inside the torso, which reaches down to
    // 4.42.
    b.add({Pelvis, Shorts, false, 8,
           {{{0, 4.62, 0}, 0.62, 0.37}, {{0, 4.1, 0}, 0.68, 0.40}, {{0, 3.55, 0}, 0.66, 0.36}},
           kNoCap, ShortsPatch});
    // Bound to the head, so it turns with it. Both open ends are hidden: the upper in the head,
    // the lower in the torso.
    b.add({Head, Neck, false, 8, {{{0, 6.98, 0}, 0.19, 0.19}, {{0, 6.45, 0}, 0.21, 0.20}}, kNoCap, kNoCap});
    b.add({Head, HeadSkin, false, 8,
           {{{0, 7.97, 0}, 0.26, 0.28}, {{0, 7.8, 0.02}, 0.40, 0.44}, {{0, 7.5, 0.04}, 0.42, 0.46},
            {{0, 7.18, 0.06}, 0.36, 0.40}, {{0, 6.92, 0.06}, 0.22, 0.26}},
           HairPatch, SkinPatch});
    // +X is the figure's right. Mirroring by the sign of x needs no other change, since
    // addFacing() settles the winding triangle by triangle.
    for (double side : {1.0, -1.0}) {
        const bool right = side > 0;
        b.add({right ? UpperArmR : UpperArmL, SleevePart, false, 6,
               {{{side * ax, 6.45, 0}, 0.22, 0.22}, {{side * ax, 5.66, 0}, 0.21, 0.20},
                {{side * ax, 5.12, 0}, 0.16, 0.16}},
               ShirtPatch, SkinPatch});
        // Starts at 5.28, above the upper arm's end at 5.12. Each tube is rigid, so this overlap
        // covers the elbow when it bends; thigh and shin overlap likewise at the knee.
        b.add({right ? ForearmR : ForearmL, ForearmPart, false, 6,
               {{{side * ax, 5.28, 0}, 0.16, 0.16}, {{side * ax, 4.6, 0}, 0.14, 0.14},
                {{side * ax, 4.2, 0}, 0.11, 0.11}, {{side * ax, 3.95, 0.01}, 0.08, 0.14},
                {{side * ax, 3.6, 0.02}, 0.06, 0.10}},
               SkinPatch, SkinPatch});
        b.add({right ? ThighR : ThighL, ThighPart, false, 8,
               {{{side * x, 4.05, 0}, 0.28, 0.32}, {{side * x, 3.2, 0}, 0.27, 0.29},
                {{side * x, 2.15, 0}, 0.19, 0.20}},
               ShortsPatch, kNoCap});
        b.add({right ? ShinR : ShinL, SockPart, false, 6,
               {{{side * x, 2.32, 0}, 0.18, 0.19}, {{side * x, 1.6, -0.03}, 0.17, 0.20},
                {{side * x, 0.55, 0}, 0.11, 0.12}},
               SkinPatch, kNoCap});
        // Must be read before the boot is added, so that the clamp covers this boot's vertices and
        // caps.
        const int bootStart = b.vertexCount();
        // The number of sides has to match kBootStartAngle: with 8, the last side spans 7/8 pi to
        // 9/8 pi, level across the bottom. The kit painter uses the same angle to place the sole.
        b.add({right ? FootR : FootL, BootPart, true, kBootSides,
               {{{side * x, 0.26, -0.30}, 0.15, 0.26}, {{side * x, 0.30, -0.05}, 0.17, 0.32},
                {{side * x, 0.20, 0.40}, 0.18, 0.20}, {{side * x, 0.12, 0.86}, 0.13, 0.12}},
               BootPatch, BootPatch});
        b.clampToFloor(bootStart);
    }
    return b.take();
}

} // namespace forge::player
