/*
 * Turns the joystick state into a team command, passing each button's press count through
 * pressSince so that a press is fresh only once. Presses made before construction are not reported
 * as fresh.
 */
#include "input/JoystickController.h"

#include "input/KeyboardController.h"

namespace grallow {

using namespace irr;

namespace {
// S, A and D, in the order of the command's buttons.
constexpr u32 buttons[3] = {2, 3, 1};
} // namespace

Pad stickPad(s16 x, s16 y) {
    // Dividing by -32767 turns a negative Y, the stick pushed away, into up. A reading of -32768
    // gives slightly over 1, which the comparisons tolerate.
    const f32 horizontal = f32(x / 32767.0), vertical = f32(y / -32767.0);
    return {vertical > DEAD_ZONE, vertical < -DEAD_ZONE, horizontal < -DEAD_ZONE, horizontal > DEAD_ZONE};
}

JoystickController::JoystickController(const MyEventReceiver& receiver) : receiver_(receiver) { forgetPresses(); }

TeamCommand JoystickController::command() {
    const SEvent::SJoystickEvent& joy = receiver_.GetJoystickState();
    TeamCommand c;
    c.run = stickPad(joy.Axis[SEvent::SJoystickEvent::AXIS_X], joy.Axis[SEvent::SJoystickEvent::AXIS_Y]);
    Press* presses[3] = {&c.s, &c.a, &c.d};
    for (int i = 0; i < 3; ++i)
        *presses[i] = pressSince(joy.IsButtonPressed(buttons[i]), receiver_.buttonPressCount(buttons[i]), seen_[i]);
    return c;
}

void JoystickController::forgetPresses() {
    for (int i = 0; i < 3; ++i)
        seen_[i] = receiver_.buttonPressCount(buttons[i]);
}

} // namespace grallow
