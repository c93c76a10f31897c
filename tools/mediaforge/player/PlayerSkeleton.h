#pragma once
// The footballer's bones and where their joints sit in the bind pose: a
// figure 8 units tall, standing on Y = 0, looking along +Z, arms hanging.
#include "player/PlayerMath.h"

#include <array>

namespace forge::player {

enum Bone {
    Pelvis, Chest, Head,
    UpperArmR, ForearmR, UpperArmL, ForearmL,
    ThighR, ShinR, FootR, ThighL, ShinL, FootL,
    BoneCount
};

struct BoneInfo {
    const char* name;
    int parent;   // -1: hangs from the model's root
    Vec3 joint;   // bind position in model space
};

inline constexpr double kHipX = 0.40;
inline constexpr double kArmX = 1.04;

inline constexpr std::array<BoneInfo, BoneCount> kSkeleton{{
    {"pelvis", -1, {0, 4.0, 0}},
    {"chest", Pelvis, {0, 4.5, 0}},
    {"head", Chest, {0, 6.55, 0}},
    {"upperarm_r", Chest, {kArmX, 6.32, 0}},
    {"forearm_r", UpperArmR, {kArmX, 5.2, 0}},
    {"upperarm_l", Chest, {-kArmX, 6.32, 0}},
    {"forearm_l", UpperArmL, {-kArmX, 5.2, 0}},
    {"thigh_r", Pelvis, {kHipX, 3.95, 0}},
    {"shin_r", ThighR, {kHipX, 2.2, 0}},
    {"foot_r", ShinR, {kHipX, 0.5, 0}},
    {"thigh_l", Pelvis, {-kHipX, 3.95, 0}},
    {"shin_l", ThighL, {-kHipX, 2.2, 0}},
    {"foot_l", ShinL, {-kHipX, 0.5, 0}},
}};

} // namespace forge::player
