#pragma once
// The selected player of each team runs and turns where the arrow keys (team
// 1) or the stick (team 2) point, and dribbles the ball 30 units ahead.
#include "match/Match.h"

namespace grallow {

void checkDirectionTeam1(Match& m);
void checkDirectionTeam2(Match& m);

} // namespace grallow
