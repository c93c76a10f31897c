#pragma once
// A free ball goes to the selected player who comes within 30 units of it.
#include "match/Match.h"

namespace grallow {

// True while a throw-in, goal kick or corner waits to be taken (a pending
// kick-off does not count): nobody picks the ball up then.
bool restartPending(const MatchState& s);

void checkFreeBall(Match& m);

} // namespace grallow
