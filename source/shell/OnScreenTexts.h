#pragma once
// What the player reads during a match: a name over each selected player,
// the two name boxes at the bottom and the score box with the clock.
#include "match/Match.h"

namespace grallow {

// One floating label per player, empty until its player is selected.
void createNameLabels(MatchScene& sc);
// The two name boxes and the score box, in the menu font.
void createTextBoxes(Match& m);

// Only the two selected players carry a visible name.
void loadNames(Match& m);
// The name boxes follow the selections; the score box the clock and scores.
void updateTextBoxes(Match& m);

} // namespace grallow
