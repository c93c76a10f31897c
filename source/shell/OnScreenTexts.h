#pragma once
// What the player reads during a match: a name over each selected player,
// the two name boxes at the bottom, the score box with the clock and the
// restart hint.
#include "match/Match.h"

namespace grallow {

// One floating label per player, outlined, empty until its player is selected.
void createNameLabels(MatchScene& sc);
// The two name boxes, the score box and the (hidden) restart hint, in the
// menu font.
void createTextBoxes(Match& m);

// Only the two selected players carry a visible name.
void loadNames(Match& m);
// The name boxes follow the selections; the score box the clock and scores.
void updateTextBoxes(Match& m);

} // namespace grallow
