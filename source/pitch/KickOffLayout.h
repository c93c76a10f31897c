#pragma once
// Where each player stands at a kick-off.  The team that kicks off has its
// players 0 and 1 facing each other across the centre spot; the rest of both
// teams stand in formation in their own half.
#include <irrlicht.h>

#include "pitch/GameMode.h"
#include "pitch/Stadium.h"

namespace grallow {

// `ownLine` is the Z of the end line the team defends (team 1 the right
// line, team 2 the left).  Products of lines and factors are taken in double
// precision and stored as floats; Y is 0.
irr::core::vector3df kickOffSpot(gamemode mode, const Stadium& st, int ownLine, int index, bool kicksOff);

} // namespace grallow
