#pragma once
// What the player reads during a match: a name over each selected player,
// the two name boxes at the bottom, the score box with the clock and the
// restart hint.
#include "shell/MatchScene.h"

namespace grallow {

// The selected players' names in their team's colour: light tints of the
// rings' blue and red, which read on the grass inside the dark outline
// where the rings' own deeper shades would not.
inline constexpr irr::u32 nameColours[2] = {0xff5aa0ff, 0xffff5a5a};

// One floating label per player, outlined, in the match's font, empty until
// its player is selected.
void createNameLabels(ShownMatch& m);
// The two name boxes, the score box and the (hidden) restart hint, in the
// menu font.
void createTextBoxes(ShownMatch& m);

// Only the two selected players carry a visible name.
void loadNames(Match& m);
// The name boxes follow the selections; the score box the clock and
// scores.  Once per drawn frame, not per tick.
void updateTextBoxes(ShownMatch& m);

} // namespace grallow
