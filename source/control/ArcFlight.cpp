/*
 * Places a node on a two-segment cubic curve worked out afresh from the elapsed time on each call,
 * so uneven ticks add up no error.
 */
#include "control/ArcFlight.h"

namespace grallow {

using namespace irr;

namespace {
constexpr f32 tightness = 0.5f;
}

// The outer points only set the slopes at the ends: at the start, half of middle - (from * 2 -
// middle) is exactly middle - from.
ArcFlight::ArcFlight(u32 startTime, const core::vector3df& from, const core::vector3df& middle,
                     const core::vector3df& to, f32 speed)
    : start_(startTime), points_{from * 2 - middle, from, middle, to, to * 2 - middle}, speed_(speed) {}

core::vector3df ArcFlight::positionAt(u32 elapsedMs) const {
    const f32 t = f32(elapsedMs) * speed_ * 0.001f;
    // The negated test also sends a NaN to the end point, and it keeps segment + 3 inside the five
    // points. At speed 2, t reaches 2 after 1000 ms.
    if (!(t < 2))
        return points_[3];
    const int segment = t < 1 ? 0 : 1;
    const f32 u = t - f32(segment);
    const core::vector3df& p0 = points_[segment];
    const core::vector3df& p1 = points_[segment + 1];
    const core::vector3df& p2 = points_[segment + 2];
    const core::vector3df& p3 = points_[segment + 3];
    // Cubic Hermite between p1 and p2, as the engine's spline computes it.
    const f32 h1 = 2 * u * u * u - 3 * u * u + 1;
    const f32 h2 = -2 * u * u * u + 3 * u * u;
    const f32 h3 = u * u * u - 2 * u * u + u;
    const f32 h4 = u * u * u - u * u;
    const core::vector3df t1 = (p2 - p0) * tightness;
    const core::vector3df t2 = (p3 - p1) * tightness;
    return p1 * h1 + p2 * h2 + t1 * h3 + t2 * h4;
}

void ArcFlight::animateNode(scene::ISceneNode* node, u32 timeMs) {
    if (!node)
        return;
    // A time before the start holds the ball at the start.
    const u32 elapsed = timeMs > start_ ? timeMs - start_ : 0;
    node->setPosition(positionAt(elapsed));
    finished_ = f32(elapsed) * speed_ * 0.001f >= 2;
}

// Only the three real points are passed on, as the constructor derives the mirrored ones again.
scene::ISceneNodeAnimator* ArcFlight::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new ArcFlight(start_, points_[1], points_[2], points_[3], speed_);
}

} // namespace grallow
