#pragma once
// The D action: the long high kick (shot and clearance), the long goal kick
// to the farthest team-mate, and the corner to the middle of the end line.
#include "match/Match.h"

namespace grallow {

void checkButtonDTeam1(Match& m);
void checkButtonDTeam2(Match& m);

} // namespace grallow
