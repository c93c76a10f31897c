#pragma once
// One tick of the match: every control, action, rule and team-logic call in
// its fixed order on this tick's commands, then write-back, corner rule,
// clock and score.  It reads and writes the plain match only.  The game and the headless simulator run
// the very same tick.
#include "match/Match.h"

namespace grallow {

// Advances the match by one tick on `m.commands` and `m.cameraKey`.
void tick(Match& m);

} // namespace grallow
