#pragma once
// A goal: two posts on the end line at the ground's post positions, the
// crossbar, a frame running back along the ground and a net.
#include "grounds/GroundMesh.h"

namespace forge::grounds {

struct GoalShape {
    float height;  // top of the crossbar
    float depth;   // how far the net reaches behind the line
    float radius;  // of posts and bar
};

struct GoalMaterials {
    std::uint16_t frame, net;
};

// Both goals of a ground, on its end lines between its posts, reaching 100
// units back: as far as the goal rule counts a ball behind the line.
void addGoals(GroundMesh& mesh, const GoalMaterials& mats, const grallow::Ground& ground,
              float height);

// `line` is the end line's Z and `outward` the sign of the direction away
// from the pitch (+1 behind the left line, -1 behind the right one).
void addGoal(GroundMesh& mesh, const GoalMaterials& mats, const GoalShape& shape, float line,
             float outward, float downPost, float upPost);

} // namespace forge::grounds
