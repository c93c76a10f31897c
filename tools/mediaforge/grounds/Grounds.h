#pragma once
// The five grounds of the catalogue, each built into a kit by its own file.
#include "grounds/GroundKit.h"

namespace forge::grounds {

void buildGrandBowl(GroundKit& kit, const grallow::Ground& ground);         // Stadium 1
void buildClassicGround(GroundKit& kit, const grallow::Ground& ground);     // Stadium 2
void buildModernArena(GroundKit& kit, const grallow::Ground& ground);       // Stadium 3
void buildAthleticsStadium(GroundKit& kit, const grallow::Ground& ground);  // Stadium 4
void buildStreetGround(GroundKit& kit, const grallow::Ground& ground);      // the street

} // namespace forge::grounds
