#pragma once
// The sounds the match's ticks asked for, played once the frame's ticks are
// done: the tick itself touches no engine.
#include "match/Match.h"

namespace grallow {

// Plays `m.sounds` in order and empties it, so that drawing a frame twice
// plays nothing twice.
void playMatchSounds(Match& m);

} // namespace grallow
