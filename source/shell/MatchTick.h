#pragma once
// One tick of the match: every control, action, rule and team-logic call in
// its fixed order on this tick's commands, then write-back, name boxes,
// corner rule, clock and score.  The game and the headless simulator run
// the very same tick.
#include "match/Match.h"

namespace grallow {

// Advances the match by one tick on `m.commands` and `m.cameraKey`.
void tick(Match& m);

} // namespace grallow
