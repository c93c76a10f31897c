#include "teamlogic/MovementRule.h"

namespace grallow {

using namespace irr;

namespace {

// Offsets up to this size on an axis count as arrived on that axis.
constexpr f32 axisTolerance = 30;

} // namespace

std::optional<Direction> stepToward(f32 dX, f32 dZ) {
    const bool up = dX > axisTolerance, down = dX < -axisTolerance;
    const bool left = dZ > axisTolerance, right = dZ < -axisTolerance;
    // Diagonals first, then the straight directions in this order.
    if (up && left) return Direction::upleft;
    if (up && right) return Direction::upright;
    if (down && left) return Direction::downleft;
    if (down && right) return Direction::downright;
    if (up) return Direction::up;
    if (left) return Direction::left;
    if (down) return Direction::down;
    if (right) return Direction::right;
    return std::nullopt;
}

void followTarget(Player* playa, NameLabel* playername, const core::vector3df& target, bool selected,
                  const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat, Turning turning) {
    const core::vector3df p = playa->getPosition();
    if (!selected && checkdist(p, target)) {
        if (const std::optional<Direction> d = stepToward(target.X - p.X, target.Z - p.Z)) {
            go(*d, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat, turning);
            return;
        }
    }
    hold(playa);
}

} // namespace grallow
