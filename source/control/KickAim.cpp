#include "control/KickAim.h"

#include <cmath>
#include <cstdint>

#include "control/ControlPad.h"
#include "control/RulesBook.h"

namespace grallow {

using namespace irr;

namespace {

constexpr double degrees = 3.14159265358979 / 180;

double headingTo(const core::vector3df& from, double x, double z) {
    return std::atan2(x - from.X, z - from.Z) / degrees;
}

// `wanted` turned toward, but never more than the limit from, `facing`.
double withinReachOfFacing(double facing, double wanted) {
    const double turn = std::remainder(wanted - facing, 360.0);
    return facing + std::fmax(-maxAimDegrees, std::fmin(maxAimDegrees, turn));
}

// A number in [-1, 1] from the match as it stands (a 64-bit mix of the
// tick, the team and where the kicker stands).
double matchDice(const Match& m, const Side& side) {
    std::uint64_t x = std::uint64_t(m.ticks) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(side.team) << 56 ^
                      std::uint64_t(std::int64_t(side.nodePosition.X * 8)) << 20 ^
                      std::uint64_t(std::int64_t(side.nodePosition.Z * 8));
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return double(x >> 11) / double(1ull << 52) - 1;
}

} // namespace

int acrossOf(const Pad& held) { return held.up && !held.down ? 1 : held.down && !held.up ? -1 : 0; }

Pad shotPad(const Side& side, int across) {
    const bool forwardIsLeft = side.attackedEndLine > side.ownEndLine;
    return {across > 0, across < 0, forwardIsLeft, !forwardIsLeft};
}

double aimedHeading(const Match& m, const Side& side, const core::vector3df& at, double facing, const Pad& held,
                    double reach) {
    const Stadium& st = *m.scene.stat;
    const bool left = side.team == 1;
    const double up = left ? st.getLeftGoalUpLine() : st.getRightGoalUpLine();
    const double down = left ? st.getLeftGoalDownLine() : st.getRightGoalDownLine();
    const double line = side.attackedEndLine;
    const double forward = line > side.ownEndLine ? 1 : -1;
    // Facing the goal's way, with its line within the kick's reach.
    const double toLine = (line - at.Z) * forward;
    const bool atGoal = toLine > 0 && toLine < reach && std::cos(facing * degrees) * forward > 0.2;
    if (atGoal) {
        const double middle = (up + down) / 2, half = (up - down) / 2;
        return withinReachOfFacing(facing, headingTo(at, middle + acrossOf(held) * postAimShare * half, line));
    }
    const std::optional<Direction> d = chooseDirection(held);
    return d ? withinReachOfFacing(facing, 45.0 * int(*d)) : facing;
}

double kickStray(const Match& m, const Side& side, double turnDegrees) {
    constexpr double least = 4, mostForTurning = 7;
    return (least + mostForTurning * std::fabs(turnDegrees) / maxAimDegrees) * matchDice(m, side);
}

int passAngle(const Match& m, const Side& side) {
    const int facing = side.selectedPlayer()->facingangle;
    if (!rulesBook(m.rules).aimedKicks)
        return facing;
    const std::optional<Direction> d = chooseDirection(remapKeys(side.command.run, m.state));
    return d ? 45 * int(*d) : facing;
}

} // namespace grallow
