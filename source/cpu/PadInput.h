#pragma once
// What a person gives one team in one frame: four directions and the S, A
// and D buttons, exactly as the keyboard or the joystick would.
#include "control/ControlPad.h"

namespace grallow::cpu {

struct PadInput {
    Pad pad{};
    bool s = false, a = false, d = false;
};

} // namespace grallow::cpu
