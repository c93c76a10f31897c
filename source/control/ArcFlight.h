#pragma once
// The ball's arc through a start, a raised middle point and an end, as a
// scene-node animator.  It keeps the timing of the engine's follow-spline
// (one segment per 1 / speed seconds, tightness 0.5) but not its ends: that
// spline wraps round its point list, so it takes the end point as the point
// before the start and the ball first flies backwards.  Here each end is
// continued straight on instead, past the middle point's mirror image, so
// the ball leaves the start toward the end, moves evenly across the ground
// and passes through all three points.
#include <irrlicht.h>

namespace grallow {

class ArcFlight : public irr::scene::ISceneNodeAnimator {
public:
    ArcFlight(irr::u32 startTime, const irr::core::vector3df& from, const irr::core::vector3df& middle,
              const irr::core::vector3df& to, irr::f32 speed);

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager = nullptr) override;
    // Reported as a follow-spline: that is what it is, with proper ends.
    irr::scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override { return irr::scene::ESNAT_FOLLOW_SPLINE; }
    bool hasFinished() const override { return finished_; }

    // Where the ball is `elapsedMs` after the start (the end once it has landed).
    irr::core::vector3df positionAt(irr::u32 elapsedMs) const;

private:
    irr::u32 start_;
    irr::core::vector3df points_[5];  // mirror of the middle behind the start, the three points, mirror beyond the end
    irr::f32 speed_;
    bool finished_ = false;
};

} // namespace grallow
