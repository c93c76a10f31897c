#pragma once
// A target coordinate as a weighted sum of the ball's position and the
// ground's lines.  The formation tables are written in these terms, so a
// table cell reads like the rule it encodes: bx - 0.3 * U.
#include <irrlicht.h>

#include "pitch/GroundCatalogue.h"
#include "teamlogic/Zones.h"

namespace grallow {

// What a formula may weigh, in double precision: the ball's X and Z, the
// four side lines, and the two quarter lines (the left and right lines
// halved by integer division, as the zone tests use them).
struct FormulaInputs {
    double bx, bz;
    double U, D, L, R;
    double Lhalf, Rhalf;
};

inline FormulaInputs formulaInputs(const PitchLines& lines, irr::f32 bx, irr::f32 bz) {
    return {bx,
            bz,
            double(lines.upLine),
            double(lines.downLine),
            double(lines.leftLine),
            double(lines.rightLine),
            double(quarterLine(lines.leftLine)),
            double(quarterLine(lines.rightLine))};
}

struct Formula {
    double bx = 0, bz = 0, U = 0, D = 0, L = 0, R = 0, Lhalf = 0, Rhalf = 0;

    constexpr double operator()(const FormulaInputs& in) const {
        return bx * in.bx + bz * in.bz + U * in.U + D * in.D + L * in.L + R * in.R + Lhalf * in.Lhalf +
               Rhalf * in.Rhalf;
    }
    // The same formula seen from the other wing: up and down lines swapped.
    constexpr Formula upDownSwapped() const {
        Formula f = *this;
        f.U = D;
        f.D = U;
        return f;
    }
    constexpr bool operator==(const Formula&) const = default;
};

constexpr Formula operator+(Formula a, const Formula& b) {
    a.bx += b.bx, a.bz += b.bz, a.U += b.U, a.D += b.D;
    a.L += b.L, a.R += b.R, a.Lhalf += b.Lhalf, a.Rhalf += b.Rhalf;
    return a;
}
constexpr Formula operator*(double k, Formula f) {
    f.bx *= k, f.bz *= k, f.U *= k, f.D *= k;
    f.L *= k, f.R *= k, f.Lhalf *= k, f.Rhalf *= k;
    return f;
}
constexpr Formula operator-(const Formula& a, const Formula& b) { return a + -1.0 * b; }

// One player's target: a formula for each axis (Y is always 0).
struct TargetFormula {
    Formula x, z;
    constexpr bool operator==(const TargetFormula&) const = default;
};

// The single terms the tables are built from.
namespace terms {
inline constexpr Formula bx{.bx = 1}, bz{.bz = 1};
inline constexpr Formula U{.U = 1}, D{.D = 1}, L{.L = 1}, R{.R = 1};
inline constexpr Formula Lhalf{.Lhalf = 1}, Rhalf{.Rhalf = 1};
} // namespace terms

} // namespace grallow
