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

} // namespace

double matchDice(const Match& m, const Side& side, unsigned salt) {
    const TeamStats& own = m.stats.teams[side.team - 1];
    const TeamStats& other = m.stats.teams[2 - side.team];
    std::uint64_t x = (std::uint64_t(side.selected) << 48) ^ (std::uint64_t(own.shots) << 36) ^
                      (std::uint64_t(own.passesTried) << 24) ^ (std::uint64_t(other.shots) << 12) ^
                      std::uint64_t(other.passesTried) ^ (std::uint64_t(salt) << 56);
    x *= 0x9E3779B97F4A7C15ull;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return double(x >> 11) / double(1ull << 52) - 1;
}

namespace {

// The held direction's part across the pitch: +1 up, -1 down, 0 neither.
int acrossOf(const Pad& held) { return held.up && !held.down ? 1 : held.down && !held.up ? -1 : 0; }

} // namespace

Pad shotPad(const Side& side, int across) {
    const bool forwardIsLeft = side.forward() > 0;
    return {across > 0, across < 0, forwardIsLeft, !forwardIsLeft};
}

double aimedHeading(const Side& side, const core::vector3df& at, double facing, const Pad& held, double reach) {
    const double line = side.attackedEndLine;
    // Facing the goal's way, with its line within the kick's reach.
    const double toLine = (line - at.Z) * side.forward();
    const bool atGoal = toLine > 0 && toLine < reach && std::cos(facing * degrees) * side.forward() > 0.2;
    if (atGoal) {
        const double middle = (side.attackedGoalUp + side.attackedGoalDown) / 2.0;
        const double half = (side.attackedGoalUp - side.attackedGoalDown) / 2.0;
        return withinReachOfFacing(facing, headingTo(at, middle + acrossOf(held) * postAimShare * half, line));
    }
    const std::optional<Direction> d = chooseDirection(held);
    return d ? withinReachOfFacing(facing, 45.0 * int(*d)) : facing;
}

double kickStray(const Match& m, const Side& side, double turnDegrees, double distance) {
    constexpr double close = 2, mostForDistance = 6, far = 800, mostForTurning = 7;
    const double least = close + mostForDistance * std::fmin(std::fabs(distance), far) / far;
    // Turned the other way round for the side that attacks the other way,
    // so that the two sides' kicks are each other's mirror image.
    return side.forward() * (least + mostForTurning * std::fabs(turnDegrees) / maxAimDegrees) * matchDice(m, side);
}

int passAngle(const Match& m, const Side& side) {
    const int facing = side.selectedPlayer()->facingangle;
    if (!rulesBook(m.rules).aimedKicks)
        return facing;
    const std::optional<Direction> d = chooseDirection(remapKeys(side.command.run, m.state));
    return d ? 45 * int(*d) : facing;
}

} // namespace grallow
