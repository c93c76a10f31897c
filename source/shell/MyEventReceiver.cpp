#include "shell/MyEventReceiver.h"

#include <cstring>

#include "shell/EngineLog.h"

namespace grallow {

using namespace irr;

MyEventReceiver::MyEventReceiver() {
    for (bool& down : KeyIsDown)
        down = false;
    for (bool& spent : PressSpent)
        spent = false;
    std::memset(&JoystickState, 0, sizeof JoystickState);
}

bool MyEventReceiver::OnEvent(const SEvent& event) {
    if (routeEngineLog(event))
        return true;
    if (event.EventType == EET_KEY_INPUT_EVENT) {
        // A key code outside the table is ignored rather than written out of bounds.
        const unsigned key = unsigned(event.KeyInput.Key);
        if (key < unsigned(keyCount)) {
            KeyIsDown[key] = event.KeyInput.PressedDown;
            // A held key repeats its press: only a release ends a spent press.
            if (!event.KeyInput.PressedDown)
                PressSpent[key] = false;
        }
    }
    if (event.EventType == EET_JOYSTICK_INPUT_EVENT && event.JoystickEvent.Joystick == 0)
        JoystickState = event.JoystickEvent;
    // Pass every input event on, so the GUI still sees the mouse.
    return false;
}

bool MyEventReceiver::IsKeyDown(EKEY_CODE keyCode) const {
    const unsigned key = unsigned(keyCode);
    return key < unsigned(keyCount) && KeyIsDown[key] && !PressSpent[key];
}

void MyEventReceiver::releaseKey(EKEY_CODE keyCode) {
    const unsigned key = unsigned(keyCode);
    if (key < unsigned(keyCount) && KeyIsDown[key])
        PressSpent[key] = true;
}

} // namespace grallow
