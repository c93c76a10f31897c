#pragma once
// Team 2 on joystick 0: the stick's X and Y axes run (past a small dead
// zone), buttons 2, 3 and 1 are S, A and D.  Without a joystick the state
// stays all zero and the team's selected player stands.
#include "input/MyEventReceiver.h"
#include "input/TeamController.h"

namespace grallow {

// A stick deflection up to this size (of 1) counts as no input.
inline constexpr float DEAD_ZONE = 0.05f;

class JoystickController : public TeamController {
public:
    explicit JoystickController(const MyEventReceiver& receiver);

    TeamCommand command() override;
    void forgetPresses() override;

private:
    const MyEventReceiver& receiver_;
    irr::u32 seen_[3];  // presses of buttons 2, 3 and 1
};

// The four directions of a stick at (x, y), each axis scaled to -1..1 with
// y pointing down as pads report it.
Pad stickPad(irr::s16 x, irr::s16 y);

} // namespace grallow
