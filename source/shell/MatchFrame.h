#pragma once
// The frame that advances a match.  The game and the headless simulator run
// the very same frame.
#include <irrlicht.h>

#include "match/Match.h"

namespace grallow {

// One frame of the match at timer time `now`: timing, working copies, every
// control, action, rule and team-logic call in its fixed order, write-back,
// name boxes, corner rule, clock and score box.
void runFrame(Match& match, irr::u32 now);

// Draws the scene and the GUI (with the null driver this only advances the
// scene's animators).
void drawFrame(Match& match);

// What drawing does for the match itself, without drawing: the animators
// move the ball along its flights.  The headless simulator calls it instead
// of drawFrame, since the engine's skinning of the players only serves the
// picture and is most of a headless frame's cost.
void animateFrame(Match& match);

// Rewrites the window caption when the frame rate changed.
void updateCaption(Match& match, int fps);

} // namespace grallow
