/*
 * Builds goals from thin rods and textured net panels. addGoals takes the end lines and post
 * positions from the ground and calls addGoal once per end, with the outward sign telling on which
 * side of the line the net hangs.
 */
#include "grounds/Goals.h"

namespace forge::grounds {

void addGoal(GroundMesh& mesh, const GoalMaterials& mats, const GoalShape& s, float line,
             float outward, float downPost, float upPost) {
    const float h = s.height, r = s.radius;
    // The net's outline seen from the side: the bar, a short flat roof, then
    // a slope down to the back of the frame on the ground.
    const float roofZ = line + outward * s.depth * 0.35f, backZ = line + outward * s.depth;
    // The net roof drops 8 units towards the back. With a depth of 100 behind the left line, it
    // ends 35 units out and the slope meets the ground at 100.
    const float roofY = h - 8;

    mesh.part("goals");
    for (float x : {downPost, upPost}) {
        // The bar's axis runs at height h, so the post goes up by another radius to close the
        // corner.
        mesh.cylinder(mats.frame, {x, 0, line}, r, h + r, 8, 20);
        // Raised by the rod's own radius, so that it rests on the ground.
        mesh.rod(mats.frame, {x, 1.5f, line}, {x, 1.5f, backZ}, 1.5f, 4);
        mesh.rod(mats.frame, {x, h, line}, {x, roofY, roofZ}, 1.5f, 4);
        mesh.rod(mats.frame, {x, roofY, roofZ}, {x, 1.5f, backZ}, 1.5f, 4);
    }
    // Extended by a radius at each end to reach the outer sides of the posts.
    mesh.rod(mats.frame, {downPost - r, h, line}, {upPost + r, h, line}, r, 8);
    mesh.rod(mats.frame, {downPost, roofY, roofZ}, {upPost, roofY, roofZ}, 1.5f, 4);
    mesh.rod(mats.frame, {downPost, 1.5f, backZ}, {upPost, 1.5f, backZ}, 1.5f, 4);

    // Net panels, seen from both sides; a tile of mesh covers 40 units.
    const float t = 40.0f;
    // Lengths become texture repeats: a depth of 100 gives 35 / 40 = 0.875 tiles along the roof.
    // The width is positive only when upPost is greater than downPost.
    const float width = (upPost - downPost) / t, roofLen = s.depth * 0.35f / t;
    const float slope = (s.depth * 0.65f) / t, tall = h / t;
    const vector3df back(0, 0, outward);
    auto at = [](float x, float y, float z) { return vector3df(x, y, z); };
    mesh.quad(mats.net, at(downPost, h, line), at(upPost, h, line), at(upPost, roofY, roofZ),
              at(downPost, roofY, roofZ), {0, 1, 0}, {0, 0}, {width, 0}, {width, roofLen},
              {0, roofLen});
    mesh.quad(mats.net, at(downPost, roofY, roofZ), at(upPost, roofY, roofZ),
              at(upPost, 0, backZ), at(downPost, 0, backZ), back + vector3df(0, 1, 0), {0, 0},
              {width, 0}, {width, slope + tall * 0.3f}, {0, slope + tall * 0.3f});
    for (float x : {downPost, upPost}) {
        // The side panels face away from the goal mouth, which again relies on upPost being the
        // greater X.
        const vector3df side(x > downPost ? 1.0f : -1.0f, 0, 0);
        mesh.quad(mats.net, at(x, 0, line), at(x, h, line), at(x, roofY, roofZ), at(x, 0, backZ),
                  side, {0, tall}, {0, 0}, {roofLen, 0.2f}, {roofLen + slope, tall});
    }
}

void addGoals(GroundMesh& mesh, const GoalMaterials& mats, const grallow::Ground& ground,
              float height) {
    const grallow::PitchLines& l = ground.lines;
    // Both goals share this shape, so only the line, the outward sign and the posts differ below.
    const GoalShape shape{height, 100, 5};
    addGoal(mesh, mats, shape, float(l.leftLine), 1, float(l.leftGoalDownLine),
            float(l.leftGoalUpLine));
    addGoal(mesh, mats, shape, float(l.rightLine), -1, float(l.rightGoalDownLine),
            float(l.rightGoalUpLine));
}

} // namespace forge::grounds
