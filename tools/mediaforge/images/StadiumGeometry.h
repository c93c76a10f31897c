#pragma once
// The painted stadium's shape: a pitch with its markings in a ring of
// stands, each stand with boards in front, tiers of seats rising behind a
// low wall, and a roof over the upper rows.  Metres; X runs along the
// pitch, Z across it, Y up.
#include "images/Canvas.h"

#include <array>

namespace forge::images::stadium {

constexpr float kHalfLength = 52.5f, kHalfWidth = 34.0f;
constexpr float kLineHalfWidth = 0.07f;
// Every stand starts this far out from the pitch centre on its side.
constexpr float kStandStartSide = 38.5f, kStandStartEnd = 57.0f;
constexpr float kBoardsInset = 2.5f, kBoardsHeight = 0.9f;
constexpr float kWallHeight = 2.2f, kSlope = 0.7f, kStandDepth = 28.0f;
constexpr float kRoofHeight = 25.0f, kRoofStart = 15.0f, kFasciaHeight = 2.4f;

struct Side {
    Vec3 outward; // unit, horizontal
    float start;  // distance from the centre where the stand begins
};
inline const std::array<Side, 4> kSides = {{{{0, 0, 1}, kStandStartSide},
                                            {{0, 0, -1}, kStandStartSide},
                                            {{1, 0, 0}, kStandStartEnd},
                                            {{-1, 0, 0}, kStandStartEnd}}};

// How far a ground point lies into a side's stand ring (negative inside).
inline float ringDepth(const Side& s, Vec3 p) { return p.dot(s.outward) - s.start; }

// The stand whose ring a point lies in (the corners split diagonally).
inline int sideOf(Vec3 p) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (ringDepth(kSides[i], p) > ringDepth(kSides[best], p))
            best = i;
    return best;
}

// Direction along a stand, left to right as seen from the pitch.
inline Vec3 tangent(int side) {
    const Vec3 o = kSides[side].outward;
    return {o.z, 0, -o.x};
}

enum class Surface { Sky, Ground, Boards, Wall, Crowd, BackWall, RoofUnder, RoofTop, Fascia };

struct Hit {
    Surface surface = Surface::Sky;
    float t = 1e30f;
    Vec3 p;
    int side = 0;
};

// The nearest surface along the ray from `eye` in unit direction `d`.
Hit trace(Vec3 eye, Vec3 d);

// Distance from a ground point to the nearest pitch marking.
float markingDistance(float x, float z);

} // namespace forge::images::stadium
