/*
 * Builds flights that start at the match's current time and hands them to its ball; nothing here
 * moves the ball itself.
 */
#include "control/BallFlight.h"

#include <cmath>


namespace grallow {

using namespace irr;

namespace {
constexpr double pi = 3.14159265;
} // namespace

u32 straightFlightTime(const core::vector3df& from, const core::vector3df& to) {
    const f32 dx = from.X - to.X, dz = from.Z - to.Z;
    // Times 5 / 6 is division by 1.2: 600 units take 500 ms, and less than 1.2 units truncates to
    // 0.
    return u32(std::sqrt(dx * dx + dz * dz) * 5 / 6);
}

void flyStraight(Match& m, const core::vector3df& from, const core::vector3df& to, u32 time) {
    m.ball.fly(BallFlight::straightLine(m.state.now, from, to, time));
}

void flyArc(Match& m, const core::vector3df& from, const core::vector3df& to, f32 height, f32 speed) {
    // The height is the middle's absolute Y, not added to the ends' own.
    const core::vector3df middle((from.X + to.X) / 2, height, (from.Z + to.Z) / 2);
    m.ball.fly(BallFlight::arc(m.state.now, from, middle, to, speed));
}

core::vector3df ahead(const core::vector3df& at, double angle, double distance) {
    const double a = angle * pi / 180;
    // Angle 0 faces +Z and 90 faces +X, hence sine for X.
    return core::vector3df(f32(at.X + distance * std::sin(a)), at.Y, f32(at.Z + distance * std::cos(a)));
}

void playKickSound(Match& m) { m.sounds.push_back(SoundCue::kick); }

} // namespace grallow
