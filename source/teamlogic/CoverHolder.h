#pragma once
// A side without the ball, under the full rules, does not leave the holder
// a clear run at its goal: in its own half, besides the player it steers, the team-mate
// nearest the ball (never its keeper) steps into the holder's path, between
// the ball and the middle of his own goal.  The holder must go round him or
// lose the ball to him.
#include <irrlicht.h>

#include "match/Match.h"

namespace grallow {

// Replaces that player's target in `pos` (the side's targets) for `team`.
void coverHolder(Match& m, int team, int players, irr::core::vector3df* pos);

} // namespace grallow
