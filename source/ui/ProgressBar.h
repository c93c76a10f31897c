#pragma once
// A loading screen for long loading steps: one whole frame with the loading
// picture, a 256 x 16 bar 50 pixels above the bottom edge, filled from the
// left to the percentage done, and the percentage written over it.
#include <irrlicht.h>

namespace grallow {

// Where the bar goes on a screen of `screen` pixels at `prog` percent.
struct ProgressLayout {
    irr::core::rect<irr::s32> bar;   // the whole bar, centred
    irr::core::rect<irr::s32> fill;  // the filled part: the bar cut at the percentage
    irr::core::stringw text;         // whole percent, e.g. "37%"
};
ProgressLayout progressLayout(irr::core::dimension2d<irr::u32> screen, irr::f32 prog);

// Draws the loading screen at `prog` percent (0 to 100) as one frame.
// `fn`, when not null, draws something behind the loading picture.  Draws
// nothing once the device has been closed.
void updateProgress(irr::IrrlichtDevice* device, irr::f32 prog, void (*fn)());

} // namespace grallow
