#pragma once
// Corners: the defenders sent the ball over their own end line outside the
// goal.  In street mode a corner is counted instead (every third is a goal)
// and the defenders restart with a goal kick.
#include "match/Match.h"

namespace grallow {

void checkCornerLineLeft(Match& m);   // team 1's corner
void checkCornerLineRight(Match& m);  // team 2's corner

} // namespace grallow
