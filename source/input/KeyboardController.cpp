/*
 * Builds a team's command from held keys and press counts. The last count seen is stored per
 * button, so command() and camera() each use up the presses they report.
 */
#include "input/KeyboardController.h"

namespace grallow {

using namespace irr;

Press pressSince(bool downNow, u32 presses, u32& seen) {
    // Counts catch a tap that ended between two calls: presses 5 against seen 4 gives down and
    // fresh though downNow is false. Several taps merge into one.
    const bool fresh = presses != seen;
    seen = presses;
    return {downNow || fresh, fresh};
}

KeyboardController::KeyboardController(const MyEventReceiver& receiver, const KeySet& keys)
    : receiver_(receiver), keys_(keys) {
    forgetPresses();
}

Press KeyboardController::press(EKEY_CODE key, u32& seen) const {
    return pressSince(receiver_.IsKeyDown(key), receiver_.pressCount(key), seen);
}

TeamCommand KeyboardController::command() {
    const MyEventReceiver& r = receiver_;
    TeamCommand c;
    c.run = {r.IsKeyDown(keys_.up), r.IsKeyDown(keys_.down), r.IsKeyDown(keys_.left), r.IsKeyDown(keys_.right)};
    c.s = press(keys_.s, seenS_);
    c.a = press(keys_.a, seenA_);
    c.d = press(keys_.d, seenD_);
    return c;
}

Press KeyboardController::camera() { return press(KEY_KEY_0, seenCamera_); }

void KeyboardController::forgetPresses() {
    seenS_ = receiver_.pressCount(keys_.s);
    seenA_ = receiver_.pressCount(keys_.a);
    seenD_ = receiver_.pressCount(keys_.d);
    seenCamera_ = receiver_.pressCount(KEY_KEY_0);
}

} // namespace grallow
