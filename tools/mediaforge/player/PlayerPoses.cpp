#include "player/PlayerPoses.h"

#include <algorithm>
#include <limits>

namespace forge::player {
namespace {

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// Positive pitch tips a bone's upper end forward and its lower end back: a
// hanging leg swings forward with a negative pitch, a knee bends with a
// positive one.
Quat pitch(double degrees) { return axisAngle(kX, degrees); }
// Positive yaw turns the front towards +X, the figure's right.
Quat yaw(double degrees) { return axisAngle(kY, degrees); }
// Positive roll swings a hanging limb out towards +X.
Quat roll(double degrees) { return axisAngle(kZ, degrees); }

double wave(double phase) { return std::sin(2 * kPi * phase); }

} // namespace

PlacedSkeleton place(const Pose& pose) {
    PlacedSkeleton placed;
    for (int b = 0; b < BoneCount; ++b) {
        const BoneInfo& bone = kSkeleton[std::size_t(b)];
        if (bone.parent < 0) {
            placed.joint[std::size_t(b)] = bone.joint + pose.lift;
            placed.rotation[std::size_t(b)] = pose.local[std::size_t(b)];
            continue;
        }
        const auto p = std::size_t(bone.parent);
        placed.joint[std::size_t(b)] =
            placed.joint[p] + rotate(placed.rotation[p], bone.joint - kSkeleton[p].joint);
        placed.rotation[std::size_t(b)] = placed.rotation[p] * pose.local[std::size_t(b)];
    }
    return placed;
}

Vec3 skin(const PlacedSkeleton& placed, int bone, Vec3 bindPosition) {
    const auto b = std::size_t(bone);
    return placed.joint[b] + rotate(placed.rotation[b], bindPosition - kSkeleton[b].joint);
}

Pose runPose(double phase) {
    Pose pose;
    const double s = wave(phase);
    pose.local[Pelvis] = yaw(-8 * s);
    pose.local[Chest] = pitch(10) * yaw(14 * s);
    pose.local[Head] = pitch(-8) * yaw(-6 * s);
    for (int side = 0; side < 2; ++side) {
        const double sideWave = side == 0 ? s : -s;   // right leg forward when s > 0
        const double legPhase = phase + (side == 0 ? 0.0 : 0.5);
        // The knee folds most while the leg swings through, and is nearly
        // straight while it pushes off behind.
        const double fold = 0.5 + 0.5 * std::cos(2 * kPi * legPhase - 0.4);
        const double knee = 12 + 62 * fold * fold;
        const bool right = side == 0;
        pose.local[right ? ThighR : ThighL] = pitch(-(6 + 38 * sideWave));
        pose.local[right ? ShinR : ShinL] = pitch(knee);
        pose.local[right ? FootR : FootL] = pitch(-6 - 0.25 * knee + 8 * sideWave);
        const double outward = right ? 1 : -1;
        pose.local[right ? UpperArmR : UpperArmL] = roll(outward * 10) * pitch(32 * sideWave);
        // Elbows at about a right angle, tighter on the arm that swings forward.
        pose.local[right ? ForearmR : ForearmL] = pitch(-(95 - 15 * sideWave));
    }
    return pose;
}

Pose cheerPose(double phase) {
    Pose pose;
    // Two hops per loop: legs fold on the ground and stretch in the air.
    const double air = std::abs(wave(phase));
    const double crouch = (1 - air) * (1 - air);
    const double pump = wave(2 * phase);
    pose.local[Pelvis] = pitch(8 * crouch);
    pose.local[Chest] = pitch(-6 * air) * yaw(6 * wave(phase));
    pose.local[Head] = pitch(-18) * yaw(-4 * wave(phase));
    for (int side = 0; side < 2; ++side) {
        const bool right = side == 0;
        const double outward = right ? 1 : -1;
        pose.local[right ? ThighR : ThighL] = pitch(-(8 + 45 * crouch)) * roll(outward * 4);
        pose.local[right ? ShinR : ShinL] = pitch(10 + 80 * crouch);
        pose.local[right ? FootR : FootL] = pitch(20 * air - 45 * crouch);
        // Arms high in a V, fists pumping.
        pose.local[right ? UpperArmR : UpperArmL] = roll(outward * (148 + 12 * pump)) * pitch(-10);
        pose.local[right ? ForearmR : ForearmL] = roll(outward * (18 + 14 * pump));
    }
    return pose;
}

Pose standAt(const Body& body, Pose pose, double height) {
    pose.lift = {};
    const PlacedSkeleton placed = place(pose);
    double lowest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < body.vertices.size(); ++i) {
        const auto& p = body.vertices[i].position;
        lowest = std::min(lowest, skin(placed, body.vertexBone[i], {p[0], p[1], p[2]}).y);
    }
    pose.lift = {0, height - lowest, 0};
    return pose;
}

} // namespace forge::player
