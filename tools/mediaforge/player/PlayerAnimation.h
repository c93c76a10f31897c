#pragma once
// Which engine frames carry which pose.  The engine counts frames from 0;
// the file from 1.
#include "player/PlayerPoses.h"

#include <vector>

namespace forge::player {

inline constexpr int kRunFirst = 0;
inline constexpr int kRunLast = 13;     // same pose as kRunFirst
inline constexpr int kCheerFirst = 146;
inline constexpr int kCheerLast = 158;  // same pose as kCheerFirst
// The engine's frame count is its last keyed frame, and a frame loop's end is
// clamped to the count - 1: one more key past the cheer keeps its final frame
// playable.
inline constexpr int kLastFrame = 159;

struct KeyedPose {
    int frame;   // engine frame
    Pose pose;
};

std::vector<KeyedPose> keyedPoses(const Body& body);

} // namespace forge::player
