#pragma once
// Where the ball is going, as someone watching it judges: its velocity from
// where it was last seen.  A jump faster than any kick (the referee put the
// ball somewhere) is no movement.
#include <irrlicht.h>

#include <optional>

namespace grallow::cpu {

class BallWatch {
public:
    void see(const irr::core::vector3df& ball, irr::u32 now) {
        velocity_ = irr::core::vector3df();
        if (last_ && now > lastSeen_) {
            const irr::core::vector3df v = (ball - *last_) / irr::f32(now - lastSeen_);
            if (v.X * v.X + v.Z * v.Z < 4)
                velocity_ = irr::core::vector3df(v.X, 0, v.Z);
        }
        last_ = ball;
        lastSeen_ = now;
    }
    // Units per millisecond over the ground.
    const irr::core::vector3df& velocity() const { return velocity_; }

private:
    std::optional<irr::core::vector3df> last_;
    irr::u32 lastSeen_ = 0;
    irr::core::vector3df velocity_;
};

} // namespace grallow::cpu
