#pragma once
// The footballer's two movements as bone rotations: a running stride and a
// jumping cheer with both arms up.  Both are loops over a phase in [0, 1):
// phase 0 and phase 1 give the same pose.
#include "player/PlayerBody.h"
#include "player/PlayerSkeleton.h"

#include <array>

namespace forge::player {

struct Pose {
    std::array<Quat, BoneCount> local{};   // each bone's rotation relative to its parent
    Vec3 lift;                              // the pelvis's shift from its bind position
};

// Where every joint is and how every bone is turned in model space.
struct PlacedSkeleton {
    std::array<Vec3, BoneCount> joint{};
    std::array<Quat, BoneCount> rotation{};
};

PlacedSkeleton place(const Pose& pose);
Vec3 skin(const PlacedSkeleton& placed, int bone, Vec3 bindPosition);

Pose runPose(double phase);
Pose cheerPose(double phase);

// Lifts (or lowers) the pelvis so that the lowest vertex of `body` is `height`
// above the ground.
Pose standAt(const Body& body, Pose pose, double height);

} // namespace forge::player
