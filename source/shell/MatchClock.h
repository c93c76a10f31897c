#pragma once
// The match clock, the score line and the window caption.
#include <irrlicht.h>

#include <string>

#include "match/MatchState.h"

namespace grallow {

// Adds one second when more than 1000 ms have passed since the last tick (at
// most one per frame; the clock never stops), keeping the part of a second
// that the frame ran past the tick.
void tickClock(MatchState& s, irr::u32 now);

// "MM:SS  Red: r - Blue: b": minutes grow past two digits, scores as they are.
std::wstring scoreLine(const MatchState& s);

// Street mode: a team's third counted corner is worth a goal.
void applyCornerRule(MatchState& s);

// "Grallow by Vintrel [driver] FPS:n".
std::wstring captionText(const wchar_t* driverName, int fps);

} // namespace grallow
