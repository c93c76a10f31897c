#pragma once
// Goal kicks: the attackers sent the ball over the end line outside the goal.
#include "match/Match.h"
#include "rules/EndLines.h"
#include "rules/Referee.h"

namespace grallow {

void checkOutLineLeft(Match& m);   // team 2 kicks
void checkOutLineRight(Match& m);  // team 1 kicks

// Sets up a goal kick for the defenders of `end`: ball on its spot, keeper
// behind it, receiver selected.  Street corners end in one too.
void setUpGoalKick(Match& m, const EndLine& end);

// Who played a ball that went out over `end` last; when neither side can be
// named, the attackers, so that the defenders restart and play goes on.
LastTouch endLineTouch(Match& m, const EndLine& end);

} // namespace grallow
