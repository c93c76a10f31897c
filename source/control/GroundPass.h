#pragma once
// The S action: pick the receiver of an own restart, pass along the ground
// to the team-mate in the facing sector (or kick straight ahead), take the
// kick-off, or switch to the team-mate nearest the ball.
#include "match/Match.h"

namespace grallow {

void checkButtonSTeam1(Match& m);
void checkButtonSTeam2(Match& m);

} // namespace grallow
