#pragma once
// The two halves of a match with a length: the whistle at half-time, a
// break, the second half's kick-off by the team that did not kick off the
// first, and the final whistle.  An endless match never leaves its first
// half.
#include <irrlicht.h>

#include "match/Match.h"

namespace grallow {

// How long the half-time break lasts, and the final whistle's moment before
// the result: milliseconds of match time.
inline constexpr irr::u32 halfTimeBreakMs = 6000;
inline constexpr irr::u32 afterFinalWhistleMs = 3000;

// The clock's minutes and seconds as seconds.
unsigned clockSeconds(const MatchState& s);

// Called at the start of a tick: true while the match rests (the half-time
// break, and everything after the final whistle), when the tick plays
// nothing.  The tick that ends the break lays out the second half's
// kick-off and is then played as any other.
bool restBetweenHalves(Match& m);

// Called after the clock: blows for half-time or full time when the clock
// reaches the end of a half.
void checkHalves(Match& m);

// True once the final whistle's moment is over: the result is due.
inline bool matchOver(const Match& m) {
    return m.period == Period::fullTime && m.state.now >= m.restUntil;
}

} // namespace grallow
