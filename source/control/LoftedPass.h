#pragma once
// The A action: take an own throw-in, goal kick or corner to the selected
// player, play a lofted pass in an arc, or tackle.
#include "match/Match.h"

namespace grallow {

void checkButtonATeam1(Match& m);
void checkButtonATeam2(Match& m);

} // namespace grallow
