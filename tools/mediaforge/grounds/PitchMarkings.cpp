/*
 * Lays flat paint over a pitch: the ground's line values and a table of sizes go in, quads and
 * triangles come out. The sizes are picked first, since Painter needs half the line width, and
 * every marking is then a rect, an arc or a spot. Z falls from the left line to the right one, and
 * X from the up line to the down one. All shapes lie at one height and take texture coordinates
 * from their position, so where two lines cross they carry the same piece of the paint picture.
 */
#include "grounds/PitchMarkings.h"

#include <cmath>

namespace forge::grounds {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPaintTile = 64.0f;

struct Painter {
    GroundMesh& mesh;
    std::uint16_t paint;
    float half; // half the line width

    Uv uv(float x, float z) const { return {x / kPaintTile, z / kPaintTile}; }

    // An axis-aligned band of paint between two corners.
    void rect(float x0, float z0, float x1, float z1) const {
        const vector3df a(x0, kPaintHeight, z0), b(x1, kPaintHeight, z0);
        const vector3df c(x1, kPaintHeight, z1), d(x0, kPaintHeight, z1);
        mesh.quad(paint, a, b, c, d, {0, 1, 0}, uv(x0, z0), uv(x1, z0), uv(x1, z1), uv(x0, z1));
    }
    // A line along X at z, from x0 to x1, its ends squared off past both points.
    void lineAlongX(float z, float x0, float x1) const { rect(x0 - half, z - half, x1 + half, z + half); }
    // Needs z0 <= z1: half is taken off the first end and added to the second, so swapped ends
    // would shorten the band instead of squaring it off.
    void lineAlongZ(float x, float z0, float z1) const { rect(x - half, z0 - half, x + half, z1 + half); }

    // An arc of radius r about (cx, cz), angle a measured from +Z towards +X.
    void arc(float cx, float cz, float r, float a0, float a1) const {
        // About 40 units of arc to a piece, and at least 4 pieces: a centre circle of radius 410
        // gets ceil(2576 / 40) = 65, while a corner quarter of radius 45 would get 2 and is raised
        // to 4.
        const int steps = std::max(4, int(std::ceil((a1 - a0) * r / 40.0f)));
        for (int i = 0; i < steps; ++i) {
            const float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
            auto at = [&](float a, float rr) {
                return vector3df(cx + rr * std::sin(a), kPaintHeight, cz + rr * std::cos(a));
            };
            const vector3df p0 = at(t0, r - half), p1 = at(t1, r - half);
            const vector3df p2 = at(t1, r + half), p3 = at(t0, r + half);
            mesh.quad(paint, p0, p1, p2, p3, {0, 1, 0}, uv(p0.X, p0.Z), uv(p1.X, p1.Z),
                      uv(p2.X, p2.Z), uv(p3.X, p3.Z));
        }
    }
    // A filled disc, fanned from its centre; r is the outer edge, and half plays no part.
    void spot(float cx, float cz, float r) const {
        const int steps = 10;
        const vector3df c(cx, kPaintHeight, cz);
        for (int i = 0; i < steps; ++i) {
            const float t0 = 2 * kPi * i / steps, t1 = 2 * kPi * (i + 1) / steps;
            const vector3df p0(cx + r * std::sin(t0), kPaintHeight, cz + r * std::cos(t0));
            const vector3df p1(cx + r * std::sin(t1), kPaintHeight, cz + r * std::cos(t1));
            mesh.triangle(paint, c, p0, p1, {0, 1, 0}, uv(cx, cz), uv(p0.X, p0.Z), uv(p1.X, p1.Z));
        }
    }
};

} // namespace

// The values stand in the field order of MarkingSizes, so a field added there needs its value at
// the same place in both lists.
MarkingSizes markingSizes(const grallow::Ground& ground) {
    if (ground.lines.upLine < 1000) // the street pitch: small and simply marked
        return {16, 180, 300, 260, 0, 0, 200, 30};
    // A real pitch at about 45 units to the metre.
    return {20, 410, 905, 740, 410, 245, 495, 45};
}

void paintMarkings(GroundMesh& mesh, std::uint16_t paint, const grallow::Ground& ground) {
    const grallow::PitchLines& l = ground.lines;
    const MarkingSizes s = markingSizes(ground);
    const Painter p{mesh, paint, s.lineWidth / 2};
    const float up = float(l.upLine), down = float(l.downLine);
    const float left = float(l.leftLine), right = float(l.rightLine);

    mesh.part("markings");
    p.lineAlongZ(up, right, left);
    p.lineAlongZ(down, right, left);
    p.lineAlongX(left, down, up);
    p.lineAlongX(right, down, up);
    p.lineAlongX(0, down, up);
    p.arc(0, 0, s.centreCircle, 0, 2 * kPi);
    p.spot(0, 0, s.lineWidth);

    struct End {
        float line, inward, goalX;
    };
    // The left line lies at the high end of Z, so the way into the pitch is -1 there and +1 from
    // the right line.
    const End ends[] = {{left, -1, goalCentre(l.leftGoalUpLine, l.leftGoalDownLine)},
                        {right, 1, goalCentre(l.rightGoalUpLine, l.rightGoalDownLine)}};
    for (const End& e : ends) {
        // Paints three sides only, as the end line already closes the box. The front lies at a
        // lower Z than the line on the left and a higher one on the right, hence the min and max
        // that keep lineAlongZ's ends in order.
        auto box = [&](float halfWidth, float depth) {
            const float front = e.line + e.inward * depth;
            p.lineAlongX(front, e.goalX - halfWidth, e.goalX + halfWidth);
            p.lineAlongZ(e.goalX - halfWidth, std::min(e.line, front), std::max(e.line, front));
            p.lineAlongZ(e.goalX + halfWidth, std::min(e.line, front), std::max(e.line, front));
        };
        box(s.penaltyHalfWidth, s.penaltyDepth);
        if (s.goalAreaDepth > 0)
            box(s.goalAreaHalfWidth, s.goalAreaDepth);
        const float spotZ = e.line + e.inward * s.penaltySpot;
        p.spot(e.goalX, spotZ, s.lineWidth * 0.6f);
        // The arc outside the penalty area, round the spot.
        const float reach = (s.penaltyDepth - s.penaltySpot) / s.centreCircle;
        // reach is the cosine of half the arc's angle, taken where the circle round the spot
        // crosses the box front. Full size gives (740 - 495) / 410 = 0.60, about 53 degrees to
        // either side. At 1 or more the circle does not pass the front, and nothing is drawn.
        if (reach < 1) {
            const float a = std::acos(reach);
            const float facing = e.inward > 0 ? 0 : kPi; // angle of the inward direction
            p.arc(e.goalX, spotZ, s.centreCircle, facing - a, facing + a);
        }
    }
    // Quarter circles in the four corners.
    p.arc(up, left, s.cornerArc, kPi, 1.5f * kPi);
    // From 90 to 180 degrees the sine is positive and the cosine negative, so this quarter opens
    // to +X and -Z, into the pitch; the other corners pick their quadrant the same way.
    p.arc(down, left, s.cornerArc, 0.5f * kPi, kPi);
    p.arc(up, right, s.cornerArc, 1.5f * kPi, 2 * kPi);
    p.arc(down, right, s.cornerArc, 0, 0.5f * kPi);
}

} // namespace forge::grounds
