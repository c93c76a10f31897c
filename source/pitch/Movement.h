#pragma once
// Stepping, turning, stopping and measuring footballers.  Each movement
// primitive steps a player one frame's worth in one of eight directions,
// keeps it inside the pitch lines, turns it toward that direction at 700
// degrees per second and carries its name label along.
#include <irrlicht.h>

#include "pitch/NameLabel.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

enum class Direction { left, upleft, up, upright, right, downright, down, downleft };

// How a player turns.  As first made, a step is truncated to whole degrees,
// so that a turn one way round is a degree a step quicker than the other,
// and the bounds of each rule decide which way an exactly opposite angle
// turns.  Even turns are alike both ways round, and a player turning right
// round turns through the way his team attacks (then through up): no side
// turns quicker or better than its mirror image in the halfway line.
struct Turning {
    bool even = false;
    int attackAngle = 0;  // the heading of the goal his team attacks
};

// Turns `angle` one step toward `direction` by the turning rule: the shorter
// way round, snapping onto the target when a step crosses it.
int turnToward(Direction direction, int angle, irr::f32 frameDeltaTime, Turning turning = {});

using irr::f32;

void goleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void goupleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void goup(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void goupright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void goright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void godownright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void godown(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);
void godownleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat);

// Any of the eight above, by direction.
void go(Direction direction, Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED,
        const f32& frameDeltaTime, const Stadium* stat, Turning turning = {});

// Stops the running animation; the player neither moves nor turns.
void hold(Player* playa);

// True while v1 is more than 35 units from v2 in the X-Z plane.
bool checkdist(irr::core::vector3df v1, irr::core::vector3df v2);

} // namespace grallow
