#pragma once
// Defenders in the ball's way, under the full rules.  Any player of the
// side that did not kick who stands within reach of a low ball's path in
// this tick cuts it out: a pass along the ground, or a kick coming down
// near him, he takes at his feet; a kick just struck he blocks, and it
// bounces off him.  A holder who runs the ball into a defender standing in
// his path loses it to him.  Keepers keep their own rules, and the players
// the sides steer win the ball as before (by reaching it, or by tackling).
#include "match/Match.h"

namespace grallow {

// After the ball was carried along its flight, before the keepers.
void cutOut(Match& m);

} // namespace grallow
