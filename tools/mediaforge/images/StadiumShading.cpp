/*
 * Works out the colour a ray sees, computing each pattern from the hit point, the ray direction
 * and seeded noise. shade() is the way in: it picks one routine by the hit's surface, then scales
 * the result by the view's exposure and blends in haze by distance. Surfaces round the pitch
 * measure u along their side and cut it into panels, seats, girders or lamps. The routines store
 * nothing in the shader between rays.
 */
#include "images/StadiumShading.h"

#include <algorithm>
#include <cmath>

namespace forge::images::stadium {

// Only a reference to the view is kept, so the view must outlive the shader. Multiplying by 7
// keeps the three noise seeds of neighbouring views apart: seed 0 gives 1, 2, 3 and seed 1 gives
// 8, 9, 10.
SurfaceShader::SurfaceShader(const StadiumView& view)
    : view_(view), grain_(view.seed * 7 + 1), crowd_(view.seed * 7 + 2), stars_(view.seed * 7 + 3) {}

Vec3 SurfaceShader::shade(const Hit& h, Vec3 d) const {
    Vec3 c;
    switch (h.surface) {
    // The sky returns at once, so neither exposure nor haze changes it and h.t is not read.
    case Surface::Sky: return sky(d);
    case Surface::Ground: c = ground(h.p); break;
    case Surface::Boards: c = boards(h); break;
    case Surface::Wall: c = rgb(24, 28, 38); break;
    case Surface::Crowd: c = crowd(h); break;
    case Surface::BackWall: c = rgb(12, 14, 20); break;
    case Surface::RoofUnder: c = roofUnderside(h); break;
    case Surface::RoofTop: c = roofTop(h); break;
    case Surface::Fascia: c = fascia(h); break;
    }
    // Floodlit air: distant things sink into a faint blue haze.
    const float haze = 1 - std::exp(-h.t * 0.0035f);
    // Exposure scales the surface but not the haze colour. At h.t = 100, haze is 1 - exp(-0.35) =
    // 0.30, so the blend weight is 0.15; it can never pass one half.
    return mix(c * view_.exposure, rgb(40, 52, 78), haze * 0.5f);
}

Vec3 SurfaceShader::sky(Vec3 d) const {
    // Rounding can push a unit vector's y just past 1, where asin would give NaN.
    const float el = std::asin(std::clamp(d.y, -1.0f, 1.0f));
    Vec3 c = mix(rgb(30, 40, 70), rgb(4, 6, 16), smoothstep(0.0f, 0.6f, el));
    // The glow of the floodlights over the stadium.
    c += rgb(64, 76, 110) * std::exp(-std::max(0.0f, el) * 7.0f) * 0.5f;
    // A few faint stars.
    const float sx = std::atan2(d.x, d.z) * 260, sy = el * 260;
    // The sky is cut into cells of 1/260 radian, each with at most one star; floor, unlike a cast,
    // keeps cells below zero the same size.
    const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
    const float r = stars_.hash(ix, iy, 7);
    if (r > 0.994f && el > 0.25f) {
        const float fx = sx - ix - 0.5f, fy = sy - iy - 0.5f;
        // Brightness grows with how far r passes the threshold: 0.997 gives 0.3. The glow falls to
        // exp(-7.5) at the nearest cell edge, so no cut shows there.
        c += Vec3(1, 1, 1) * (0.6f * (r - 0.994f) / 0.006f * std::exp(-(fx * fx + fy * fy) * 30));
    }
    return c;
}

Vec3 SurfaceShader::ground(Vec3 p) const {
    const float ax = std::fabs(p.x), az = std::fabs(p.z);
    if (ax > kStandStartEnd - kBoardsInset || az > kStandStartSide - kBoardsInset)
        return rgb(30, 34, 40); // track behind the boards
    // Left of the goal line the index goes negative, but the & 1 test still alternates: -1 counts
    // as odd.
    const int stripe = int(std::floor((p.x + kHalfLength) / 5.25f));
    Vec3 grass = (stripe & 1) ? rgb(46, 128, 50) : rgb(58, 146, 58);
    const float n = grain_.fbm(p.x * 2.3f, p.z * 2.3f, 0.5f, 3) * 0.08f +
                    grain_.at(p.x * 0.12f, p.z * 0.12f) * 0.06f;
    grass = grass * (1 + n);
    // Floodlight pools: brightest mid-pitch, dimmer towards the stands.
    const float r = length2(p.x / 70.0f, p.z / 46.0f);
    // The factor runs from 1.1 at r = 0.2 and below to 0.75 at r = 1 and beyond.
    grass = grass * (1.1f - 0.35f * smoothstep(0.2f, 1.0f, r));
    const float line = 1 - smoothstep(kLineHalfWidth * 0.6f, kLineHalfWidth * 1.4f,
                                      markingDistance(p.x, p.z));
    return mix(grass, rgb(236, 240, 232), line * 0.92f);
}

Vec3 SurfaceShader::boards(const Hit& h) const {
    const Vec3 along = tangent(h.side);
    const float u = h.p.dot(along) + 100.0f;
    const int panel = int(std::floor(u / 12.0f));
    static const Vec3 kPanels[] = {rgb(240, 115, 0), rgb(22, 64, 200), rgb(235, 238, 242),
                                   rgb(200, 28, 40), rgb(18, 150, 96)};
    // The second modulo brings a negative panel back into the table: -1 % 5 is -1, which becomes
    // 4.
    const Vec3 base = kPanels[(panel % 5 + 5) % 5];
    const float fu = u / 12.0f - panel;
    const float fy = h.p.y / kBoardsHeight;
    // A darker frame round every panel and a bright band through it.
    const float frame = std::min({fu, 1 - fu, fy * 0.08f, (1 - fy) * 0.08f});
    // Full colour starts where frame reaches 0.02: 0.24 units in from a panel's side, or a quarter
    // of the height from its top or bottom.
    Vec3 c = base * (0.7f + 0.3f * smoothstep(0.0f, 0.02f, frame));
    c = c * (0.85f + 0.3f * std::exp(-std::pow((fy - 0.55f) * 5, 2.0f)));
    return c;
}

Vec3 SurfaceShader::crowd(const Hit& h) const {
    const Side& s = kSides[h.side];
    const float o = ringDepth(s, h.p);
    const float u = h.p.dot(tangent(h.side)) + 200.0f;
    const float rowDepth = 0.85f, seatWidth = 0.55f;
    const int row = int(std::floor(o / rowDepth));
    const int seat = int(std::floor(u / seatWidth));
    const float fr = o / rowDepth - row, fs = u / seatWidth - seat;
    const int key = h.side * 97;
    // Occupancy, shirt, skin and flash each shift the hash indices by their own offset so that
    // they vary separately, while every ray that meets a seat finds the same spectator.
    const float occupied = crowd_.hash(seat, row, key);
    const float pick = crowd_.hash(seat + 911, row, key);
    // Light: the front rows catch the floodlights, the roof shades the back.
    float light = 0.95f - 0.012f * o;
    if (o > kRoofStart)
        light *= 0.6f;
    Vec3 c = rgb(16, 18, 26); // the step between two rows
    if (fr > 0.12f) {
        c = rgb(34, 40, 60); // an empty seat
        if (occupied < 0.9f) {
            Vec3 shirt;
            if (pick < 0.42f)
                shirt = rgb(196, 32, 40);
            else if (pick < 0.84f)
                shirt = rgb(36, 70, 196);
            else if (pick < 0.92f)
                shirt = rgb(230, 230, 226);
            else
                shirt = rgb(228, 190, 40);
            const float skin = crowd_.hash(seat, row + 3000, key);
            const Vec3 face = mix(rgb(226, 184, 150), rgb(120, 80, 56), skin);
            // The head is an ellipse centred at 0.82 of the row, reaching about 0.17 of a seat
            // sideways and 0.14 of a row up and down.
            const float hx = fs - 0.5f, hy = fr - 0.82f;
            if (hx * hx + hy * hy * 1.6f < 0.03f)
                c = face;
            else if (fs > 0.16f && fs < 0.84f && fr < 0.7f)
                c = shirt * (0.8f + 0.35f * fr);
        }
    }
    // Now and then a camera flash.
    if (crowd_.hash(seat + 4001, row + 77, key) > 0.9996f && fr > 0.5f && fs > 0.3f && fs < 0.7f)
        return rgb(255, 255, 250) * 1.6f;
    return c * light;
}

Vec3 SurfaceShader::roofUnderside(const Hit& h) const {
    const float o = ringDepth(kSides[h.side], h.p);
    // Girders across the underside, lit faintly from below.
    const float u = h.p.dot(tangent(h.side)) + 200.0f;
    // Girders are 0.6 wide and 8 apart. fmod takes the sign of its dividend, so the 200 added to u
    // keeps the pattern regular on both sides of the origin.
    const float girder = std::fabs(std::fmod(u, 8.0f) - 4.0f) < 0.3f ? 1.0f : 0.0f;
    return mix(rgb(20, 23, 32), rgb(36, 40, 52), girder) * (1 - 0.4f * smoothstep(kRoofStart, kStandDepth, o));
}

Vec3 SurfaceShader::roofTop(const Hit& h) const {
    // Corrugated sheeting in long panels, catching a little sky light.
    const float u = h.p.dot(tangent(h.side)) + 200.0f;
    const float rib = 0.5f + 0.5f * std::cos(u * 6.2831853f / 0.9f);
    // Seams are 0.3 wide, centred on multiples of 10.
    const float seam = std::fabs(std::fmod(u, 10.0f) - 5.0f) > 4.85f ? 0.6f : 1.0f;
    return mix(rgb(30, 34, 42), rgb(44, 49, 60), rib) * seam;
}

Vec3 SurfaceShader::fascia(const Hit& h) const {
    const float fy = (h.p.y - kRoofHeight) / kFasciaHeight;
    Vec3 c = mix(rgb(70, 78, 96), rgb(40, 44, 56), fy);
    // A strip of lamps along the lower edge.
    if (fy < 0.22f) {
        const float u = h.p.dot(tangent(h.side)) + 200.0f;
        // Lamps sit every 3 units, at u = 1.5, 4.5 and so on; halfway between two the glow is down
        // to exp(-6.75).
        c = rgb(120, 130, 150) + rgb(255, 250, 230) * (0.6f * std::exp(-std::pow(std::fmod(u, 3.0f) - 1.5f, 2.0f) * 3.0f));
    }
    return c;
}

} // namespace forge::images::stadium
