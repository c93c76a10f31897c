#pragma once
// Every player no human controls takes his place by the ball's zone and by
// which team holds the ball.
#include "match/Match.h"

namespace grallow {

// Eleven a side; does nothing outside classic mode or while a restart waits.
void vuvuzella(Match& m);
// Three a side; does nothing outside street mode or while a restart waits.
void vuvuzellastreet(Match& m);

} // namespace grallow
