#pragma once
// The team logic's frame, shared by both modes: the gate, the ball's zone
// and target set, the targets, and every player's step toward his own.
#include <irrlicht.h>

#include "match/Match.h"
#include "pitch/GroundCatalogue.h"
#include "teamlogic/Zones.h"

namespace grallow {

// A mode's formation: both teams' targets for a zone and set.
using TargetsFunction = void (*)(int zone, BallSet set, const PitchLines& lines, irr::f32 bx, irr::f32 bz,
                                 irr::core::vector3df* t1pos, irr::core::vector3df* t2pos);

// Runs the team logic for `players` a side when the match is in `own`
// mode and no restart waits.  Records each target in the match.
void positionByZone(Match& m, gamemode own, int players, TargetsFunction targets);

// The ground's lines as the tables read them.
PitchLines linesOf(const Stadium& stat);

} // namespace grallow
