#pragma once
// Goals: counted, whistled and celebrated, followed by the kick-off layout
// with the conceding team to kick off.
#include "match/Match.h"

namespace grallow {

void checkGoalLineLeft(Match& m);   // team 1 scores
void checkGoalLineRight(Match& m);  // team 2 scores

// The scorer's celebration: a run along the end line, then a cheer in the
// last second, then back to his place.
void t1show(Match& m);
void t2show(Match& m);

// Both teams at their kick-off places and facings, `kickingOff` with the ball
// on the centre spot and its player 0 selected and holding it.
void layOutKickOff(Match& m, int kickingOff);

} // namespace grallow
