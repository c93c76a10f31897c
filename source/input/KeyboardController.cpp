#include "input/KeyboardController.h"

namespace grallow {

using namespace irr;

Press pressSince(bool downNow, u32 presses, u32& seen) {
    const bool fresh = presses != seen;
    seen = presses;
    return {downNow || fresh, fresh};
}

KeyboardController::KeyboardController(const MyEventReceiver& receiver) : receiver_(receiver) { forgetPresses(); }

Press KeyboardController::press(EKEY_CODE key, u32& seen) const {
    return pressSince(receiver_.IsKeyDown(key), receiver_.pressCount(key), seen);
}

TeamCommand KeyboardController::command() {
    const MyEventReceiver& r = receiver_;
    TeamCommand c;
    c.run = {r.IsKeyDown(KEY_UP), r.IsKeyDown(KEY_DOWN), r.IsKeyDown(KEY_LEFT), r.IsKeyDown(KEY_RIGHT)};
    c.s = press(KEY_KEY_S, seenS_);
    c.a = press(KEY_KEY_A, seenA_);
    c.d = press(KEY_KEY_D, seenD_);
    return c;
}

Press KeyboardController::camera() { return press(KEY_KEY_0, seenCamera_); }

void KeyboardController::forgetPresses() {
    seenS_ = receiver_.pressCount(KEY_KEY_S);
    seenA_ = receiver_.pressCount(KEY_KEY_A);
    seenD_ = receiver_.pressCount(KEY_KEY_D);
    seenCamera_ = receiver_.pressCount(KEY_KEY_0);
}

} // namespace grallow
