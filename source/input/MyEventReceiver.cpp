#include "input/MyEventReceiver.h"

#include <cstring>

#include "input/EngineLog.h"

namespace grallow {

using namespace irr;

MyEventReceiver::MyEventReceiver() {
    for (bool& down : KeyIsDown)
        down = false;
    for (bool& spent : PressSpent)
        spent = false;
    for (u32& n : KeyPresses)
        n = 0;
    for (u32& n : ButtonPresses)
        n = 0;
    frameLooked();
    std::memset(&JoystickState, 0, sizeof JoystickState);
}

bool MyEventReceiver::OnEvent(const SEvent& event) {
    if (routeEngineLog(event))
        return true;
    if (event.EventType == EET_KEY_INPUT_EVENT) {
        // A key code outside the table is ignored rather than written out of bounds.
        const unsigned key = unsigned(event.KeyInput.Key);
        if (key < unsigned(keyCount)) {
            const bool down = event.KeyInput.PressedDown;
            // A held key repeats its press: only a change of state is a
            // press, and only a release ends a spent press.
            if (down && !KeyIsDown[key]) {
                KeyPressed[key] = true;
                ++KeyPresses[key];
            }
            if (!down)
                PressSpent[key] = false;
            KeyIsDown[key] = down;
        }
    }
    if (event.EventType == EET_JOYSTICK_INPUT_EVENT && event.JoystickEvent.Joystick == 0) {
        const u32 pressed = event.JoystickEvent.ButtonStates & ~JoystickState.ButtonStates;
        for (u32 b = 0; b < 32; ++b)
            ButtonPresses[b] += pressed >> b & 1u;
        JoystickState = event.JoystickEvent;
    }
    // Pass every input event on, so the GUI still sees the mouse.
    return false;
}

bool MyEventReceiver::IsKeyDown(EKEY_CODE keyCode) const {
    const unsigned key = unsigned(keyCode);
    return key < unsigned(keyCount) && KeyIsDown[key] && !PressSpent[key];
}

bool MyEventReceiver::WasKeyPressed(EKEY_CODE keyCode) const {
    const unsigned key = unsigned(keyCode);
    return IsKeyDown(keyCode) || (key < unsigned(keyCount) && KeyPressed[key]);
}

void MyEventReceiver::frameLooked() {
    for (bool& pressed : KeyPressed)
        pressed = false;
}

u32 MyEventReceiver::pressCount(EKEY_CODE keyCode) const {
    const unsigned key = unsigned(keyCode);
    return key < unsigned(keyCount) ? KeyPresses[key] : 0;
}

u32 MyEventReceiver::buttonPressCount(u32 button) const { return button < 32 ? ButtonPresses[button] : 0; }

void MyEventReceiver::releaseKey(EKEY_CODE keyCode) {
    const unsigned key = unsigned(keyCode);
    if (key >= unsigned(keyCount))
        return;
    if (KeyIsDown[key])
        PressSpent[key] = true;
    KeyPressed[key] = false;
}

} // namespace grallow
