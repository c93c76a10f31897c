#pragma once
// How well the computer plays: the slower it reacts and the worse it aims,
// the easier it is to beat.
#include <irrlicht.h>

namespace grallow::cpu {

struct CpuSettings {
    // A situation must last this long before the computer answers it with a
    // button (a tackle, a pass, a shot, a change of player).
    irr::u32 reactionMs = 250;
    // The pause before it takes a kick-off, throw-in, goal kick or corner.
    irr::u32 restartPauseMs = 1000;
    // How often it looks again where to run.
    irr::u32 steerMs = 100;
    // The spread (one standard deviation) of its judgement of where its
    // player faces when it decides to shoot.
    double aimErrorDegrees = 6;
};

} // namespace grallow::cpu
