#pragma once
// How a player no human controls walks to his target: one frame's step in
// one of eight directions, or standing still.
#include <irrlicht.h>

#include <optional>

#include "pitch/Movement.h"
#include "pitch/NameLabel.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

// The direction for a target (dX, dZ) away, or none: each axis counts only
// while its offset exceeds 30, and both axes together make a diagonal.
std::optional<Direction> stepToward(irr::f32 dX, irr::f32 dZ);

// One frame of the rule for one player.  He moves only when more than 35
// from his target and not under human control; otherwise he is held.
void followTarget(Player* playa, NameLabel* playername, const irr::core::vector3df& target, bool selected,
                  const irr::f32& MOVEMENT_SPEED, const irr::f32& frameDeltaTime, const Stadium* stat,
                  Turning turning = {});

} // namespace grallow
