/*
 * Sends one pad state to the receiver as events and keeps nothing between calls: each call carries
 * the whole state, so a button let go is reported by the next call.
 */
#include "cpu/CpuInput.h"

namespace grallow::cpu {

using namespace irr;

namespace {

void postKey(IEventReceiver& receiver, EKEY_CODE key, bool down) {
    SEvent event{};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.PressedDown = down;
    receiver.OnEvent(event);
}

// Full deflection, with the stick's Y axis pointing down as on a pad.
void postStick(IEventReceiver& receiver, const PadInput& in) {
    SEvent event{};
    event.EventType = EET_JOYSTICK_INPUT_EVENT;
    SEvent::SJoystickEvent& joy = event.JoystickEvent;
    joy.Joystick = 0;
    // Opposite directions do not cancel out: left wins over right, and up over down.
    joy.Axis[SEvent::SJoystickEvent::AXIS_X] = s16(in.pad.left ? -32767 : in.pad.right ? 32767 : 0);
    joy.Axis[SEvent::SJoystickEvent::AXIS_Y] = s16(in.pad.up ? -32767 : in.pad.down ? 32767 : 0);
    // S is bit 2, A bit 3 and D bit 1, so S with D gives 4 + 2 = 6.
    joy.ButtonStates = (in.s ? 1u << 2 : 0) | (in.a ? 1u << 3 : 0) | (in.d ? 1u << 1 : 0);
    receiver.OnEvent(event);
}

} // namespace

void postInput(IEventReceiver& receiver, int team, const PadInput& in) {
    if (team == 2) {
        postStick(receiver, in);
        return;
    }
    // Keys that are up are sent too, as releases.
    postKey(receiver, KEY_UP, in.pad.up);
    postKey(receiver, KEY_DOWN, in.pad.down);
    postKey(receiver, KEY_LEFT, in.pad.left);
    postKey(receiver, KEY_RIGHT, in.pad.right);
    postKey(receiver, KEY_KEY_S, in.s);
    postKey(receiver, KEY_KEY_A, in.a);
    postKey(receiver, KEY_KEY_D, in.d);
}

} // namespace grallow::cpu
