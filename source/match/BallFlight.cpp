/*
 * Turns a kick into a ball position for a given match time, without stepping anything along. Each
 * factory fills in the pace field of its own kind, duration or speed, and leaves the other at
 * zero. positionAt and finishedAt both count from start and branch on kind, so their end
 * conditions must change together.
 */
#include "match/BallFlight.h"

namespace grallow {

using namespace irr;

namespace {
constexpr f32 tightness = 0.5f;
}

BallFlight BallFlight::straightLine(u32 start, const core::vector3df& from, const core::vector3df& to,
                                    u32 duration) {
    BallFlight f;
    f.kind = Kind::straight;
    f.start = start;
    f.from = f.middle = from;
    f.to = to;
    f.duration = duration;
    return f;
}

BallFlight BallFlight::arc(u32 start, const core::vector3df& from, const core::vector3df& middle,
                           const core::vector3df& to, f32 speed) {
    BallFlight f;
    f.kind = Kind::arc;
    f.start = start;
    f.from = from;
    f.middle = middle;
    f.to = to;
    f.speed = speed;
    return f;
}

core::vector3df arcPosition(const core::vector3df& from, const core::vector3df& middle, const core::vector3df& to,
                            f32 speed, u32 elapsedMs) {
    // The added outer points make the slope at each end equal to its own leg: with from at 0,
    // middle at 100 and to at 200 the row is -100, 0, 100, 200, 300, and each tangent comes to
    // 100.
    const core::vector3df points[5] = {from * 2 - middle, from, middle, to, to * 2 - middle};
    const f32 t = f32(elapsedMs) * speed * 0.001f;
    // Below 2, segment + 3 is at most 4, the last index. The negated test also sends a NaN to the
    // end point.
    if (!(t < 2))
        return points[3];
    const int segment = t < 1 ? 0 : 1;
    const f32 u = t - f32(segment);
    const core::vector3df& p0 = points[segment];
    const core::vector3df& p1 = points[segment + 1];
    const core::vector3df& p2 = points[segment + 2];
    const core::vector3df& p3 = points[segment + 3];
    // Cubic Hermite between p1 and p2 with tightness 0.5 (a Catmull-Rom spline).
    const f32 h1 = 2 * u * u * u - 3 * u * u + 1;
    const f32 h2 = -2 * u * u * u + 3 * u * u;
    const f32 h3 = u * u * u - 2 * u * u + u;
    const f32 h4 = u * u * u - u * u;
    const core::vector3df t1 = (p2 - p0) * tightness;
    const core::vector3df t2 = (p3 - p1) * tightness;
    return p1 * h1 + p2 * h2 + t1 * h3 + t2 * h4;
}

core::vector3df BallFlight::positionAt(u32 now) const {
    // Before the kick an unsigned subtraction would wrap to a huge time and put the ball at its
    // end.
    const u32 elapsed = now > start ? now - start : 0;
    if (kind == Kind::arc)
        return arcPosition(from, middle, to, speed, elapsed);
    // This also keeps a zero duration away from the division below.
    if (elapsed >= duration)
        return to;
    // An even pace along the line, computed as the engine's own straight
    // flight does.
    core::vector3df direction = to - from;
    const f32 length = direction.getLength();
    direction.normalize();
    return from + direction * f32(elapsed) * (length / f32(duration));
}

bool BallFlight::finishedAt(u32 now) const {
    const u32 elapsed = now > start ? now - start : 0;
    return kind == Kind::arc ? f32(elapsed) * speed * 0.001f >= 2 : elapsed >= duration;
}

} // namespace grallow
