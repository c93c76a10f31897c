#include "input/PadController.h"

#include "input/JoystickController.h"
#include "input/KeyboardController.h"

namespace grallow {

PadController::PadController(const GamePads& pads, int slot, TeamController& fallback, PadButtons buttons)
    : pads_(pads), slot_(slot), fallback_(fallback), buttons_{buttons.s, buttons.a, buttons.d}, fallbackPlayed_(!padPlaying()) {
    forgetPadPresses();
}

TeamCommand PadController::command() {
    if (!padPlaying()) {
        // What was pressed on the fallback while the pad played was not meant
        // for this team, and a press the lost pad left unread is not either.
        if (!fallbackPlayed_)
            forgetPresses();
        fallbackPlayed_ = true;
        return fallback_.command();
    }
    fallbackPlayed_ = false;
    TeamCommand c;
    const Pad stick = stickPad(pads_.stickX(slot_), pads_.stickY(slot_)), dpad = pads_.dpad(slot_);
    c.run = {stick.up || dpad.up, stick.down || dpad.down, stick.left || dpad.left, stick.right || dpad.right};
    Press* presses[3] = {&c.s, &c.a, &c.d};
    for (int i = 0; i < 3; ++i)
        *presses[i] = pressSince(pads_.buttonDown(slot_, buttons_[i]), pads_.pressCount(slot_, buttons_[i]), seen_[i]);
    return c;
}

void PadController::forgetPresses() {
    forgetPadPresses();
    fallback_.forgetPresses();
}

void PadController::forgetPadPresses() {
    for (int i = 0; i < 3; ++i)
        seen_[i] = pads_.pressCount(slot_, buttons_[i]);
}

} // namespace grallow
