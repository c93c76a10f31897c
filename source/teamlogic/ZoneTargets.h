#pragma once
// Turns the formation tables into target points for one frame: the zone's
// set, evaluated at the ball's position on the ground's lines.
#include <irrlicht.h>

#include "pitch/GroundCatalogue.h"
#include "teamlogic/ZoneTables.h"
#include "teamlogic/Zones.h"

namespace grallow {

// The formula of a classic field player (0..9) of team 0 or 1.  The
// down-side zones are derived here, and only here, from their up-side twin.
TargetFormula classicFieldFormula(int zone, BallSet set, int team, int player);

// The targets of players 0..10 of both teams in classic mode.  Each
// coordinate is evaluated in double precision and stored as f32; Y is 0.
void classicTargets(int zone, BallSet set, const PitchLines& lines, irr::f32 bx, irr::f32 bz,
                    irr::core::vector3df* t1pos, irr::core::vector3df* t2pos);

// The targets of players 0..2 of both teams in street mode.
void streetTargets(int zone, BallSet set, const PitchLines& lines, irr::f32 bx, irr::f32 bz,
                   irr::core::vector3df* t1pos, irr::core::vector3df* t2pos);

} // namespace grallow
