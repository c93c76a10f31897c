/*
 * Finds what a view ray meets first in the stadium, and how far a pitch point lies from the
 * nearest painted line. trace solves for the ray's crossing with the ground and with each side's
 * planes, limits each stand surface to its extent and sector, and keeps the nearest candidate. A
 * ray that meets nothing returns the default Hit, which is Sky. Nothing is stored between calls.
 */
#include "images/StadiumGeometry.h"

#include <algorithm>
#include <cmath>

namespace forge::images::stadium {

namespace {

// Distance along the ray to the vertical plane at ring depth `depth` of side s.
float planeT(const Side& s, Vec3 eye, Vec3 d, float depth) {
    const float denom = d.dot(s.outward);
    // A ray parallel to the plane gets a negative distance, which the t > 0 tests in trace reject.
    if (std::fabs(denom) < 1e-6f)
        return -1;
    return (s.start + depth - eye.dot(s.outward)) / denom;
}

} // namespace

Hit trace(Vec3 eye, Vec3 d) {
    Hit best;
    auto offer = [&](Surface surface, float t, int side) {
        // The small minimum drops surfaces behind or right at the eye. The strict comparison lets
        // the first surface offered win a tie.
        if (t > 0.01f && t < best.t) {
            best.surface = surface;
            best.t = t;
            best.p = eye + d * t;
            best.side = side;
        }
    };
    if (d.y < 0)
        offer(Surface::Ground, -eye.y / d.y, sideOf(eye + d * (-eye.y / d.y)));
    for (int i = 0; i < 4; ++i) {
        const Side& s = kSides[i];
        // The planes are endless, so each side keeps only hits in its own sector; neighbouring
        // stands then meet at the corner diagonals without overlapping.
        auto inSector = [&](Vec3 p) { return sideOf(p) == i; };
        // Advertising boards in front of the stand.
        float t = planeT(s, eye, d, -kBoardsInset);
        Vec3 p = eye + d * t;
        if (t > 0 && p.y >= 0 && p.y <= kBoardsHeight && inSector(p))
            offer(Surface::Boards, t, i);
        // The stand's front wall.
        t = planeT(s, eye, d, 0);
        p = eye + d * t;
        if (t > 0 && p.y >= 0 && p.y <= kWallHeight && inSector(p))
            offer(Surface::Wall, t, i);
        // The tiers: y = wall + slope * depth.
        const float denom = d.y - kSlope * d.dot(s.outward);
        if (std::fabs(denom) > 1e-6f) {
            // This comes from putting eye + d * t into the tier equation. A level ray towards side
            // 0 from height 20 above the centre gives t = -44.75 / -0.7 = 63.9, which is ring
            // depth 25.4 and inside the stand.
            t = (kWallHeight + kSlope * (eye.dot(s.outward) - s.start) - eye.y) / denom;
            p = eye + d * t;
            const float o = ringDepth(s, p);
            if (t > 0 && o >= 0 && o <= kStandDepth && inSector(p))
                offer(Surface::Crowd, t, i);
        }
        // Back wall above the top row.
        t = planeT(s, eye, d, kStandDepth);
        p = eye + d * t;
        const float top = kWallHeight + kSlope * kStandDepth;
        // The tiers end at 2.2 + 0.7 * 28 = 21.8; starting 0.1 lower leaves no crack at the joint.
        if (t > 0 && p.y >= top - 0.1f && p.y <= kRoofHeight && inSector(p))
            offer(Surface::BackWall, t, i);
        // The roof: its underside and its front edge.
        if (std::fabs(d.y) > 1e-6f) {
            t = (kRoofHeight - eye.y) / d.y;
            p = eye + d * t;
            const float o = ringDepth(s, p);
            // The extra metre carries the roof past the back wall, so the two overlap at the top.
            if (t > 0 && o >= kRoofStart && o <= kStandDepth + 1 && inSector(p))
                offer(d.y > 0 ? Surface::RoofUnder : Surface::RoofTop, t, i);
        }
        t = planeT(s, eye, d, kRoofStart);
        p = eye + d * t;
        if (t > 0 && p.y >= kRoofHeight && p.y <= kRoofHeight + kFasciaHeight && inSector(p))
            offer(Surface::Fascia, t, i);
    }
    return best;
}

namespace {
float segmentDistance(float px, float pz, float ax, float az, float bx, float bz) {
    const float dx = bx - ax, dz = bz - az;
    // The end points must differ, because the squared length is the divisor.
    const float t = std::clamp(((px - ax) * dx + (pz - az) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
    return length2(px - ax - t * dx, pz - az - t * dz);
}

} // namespace

// Distances run to the centre of a line, so its painted width is left for the caller to apply.
float markingDistance(float x, float z) {
    const float L = kHalfLength, W = kHalfWidth;
    float d = 1e9f;
    d = std::min(d, segmentDistance(x, z, -L, -W, L, -W));
    d = std::min(d, segmentDistance(x, z, -L, W, L, W));
    d = std::min(d, segmentDistance(x, z, -L, -W, -L, W));
    d = std::min(d, segmentDistance(x, z, L, -W, L, W));
    d = std::min(d, segmentDistance(x, z, 0, -W, 0, W));
    d = std::min(d, std::fabs(length2(x, z) - 9.15f));
    // A spot is a filled disc: anywhere within 0.15 of its centre the distance is 0.
    d = std::min(d, std::max(0.0f, length2(x, z) - 0.15f));
    for (float e : {-1.0f, 1.0f}) {
        // e mirrors the markings: at e = 1 the goal line is at 52.5, pa at 36 and ga at 47.
        const float gx = e * L;
        // Penalty and goal areas.
        const float pa = gx - e * 16.5f, ga = gx - e * 5.5f;
        d = std::min(d, segmentDistance(x, z, gx, -20.16f, pa, -20.16f));
        d = std::min(d, segmentDistance(x, z, gx, 20.16f, pa, 20.16f));
        d = std::min(d, segmentDistance(x, z, pa, -20.16f, pa, 20.16f));
        d = std::min(d, segmentDistance(x, z, gx, -9.16f, ga, -9.16f));
        d = std::min(d, segmentDistance(x, z, gx, 9.16f, ga, 9.16f));
        d = std::min(d, segmentDistance(x, z, ga, -9.16f, ga, 9.16f));
        // Penalty spot and the arc outside the area.
        const float sx = gx - e * 11.0f;
        d = std::min(d, std::max(0.0f, length2(x - sx, z) - 0.15f));
        // Only the part of the circle on the midfield side of the area's front line is drawn.
        if ((x - pa) * -e > 0)
            d = std::min(d, std::fabs(length2(x - sx, z) - 9.15f));
        // Corner arcs.
        for (float f : {-1.0f, 1.0f}) {
            const float cx = gx, cz = f * W;
            // Of the circle around the corner, only the quarter inside the pitch counts.
            if ((x - cx) * -e >= 0 && (z - cz) * -f >= 0)
                d = std::min(d, std::fabs(length2(x - cx, z - cz) - 1.0f));
        }
    }
    return d;
}

} // namespace forge::images::stadium
