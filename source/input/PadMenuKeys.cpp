/*
 * Turns new pad presses into menu key codes by comparing each connected slot's press counts and
 * stick position with what the caller's PadMenuState kept from the previous call.
 */
#include "input/PadMenuKeys.h"

namespace grallow {

using namespace irr;

namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    EKEY_CODE key;
};
// An entry's index also picks its counter in Seen::presses, so both must keep the same order.
constexpr ButtonKey buttonKeys[6] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT},
    {SDL_CONTROLLER_BUTTON_A, KEY_RETURN},       {SDL_CONTROLLER_BUTTON_B, KEY_ESCAPE},
};
constexpr EKEY_CODE stickKeys[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

// Further than the game's dead zone: a menu step must be meant.
constexpr int halfWay = 16384;

} // namespace

std::vector<EKEY_CODE> padMenuKeys(const GamePads& pads, PadMenuState& state) {
    std::vector<EKEY_CODE> keys;
    if (int(state.slots.size()) < pads.slotCount())
        state.slots.resize(pads.slotCount());
    for (int slot = 1; slot <= pads.slotCount(); ++slot) {
        if (!pads.connected(slot))
            continue;
        PadMenuState::Seen& seen = state.slots[slot - 1];
        const int x = pads.stickX(slot), y = pads.stickY(slot);
        const bool pushed[4] = {y <= -halfWay, y >= halfWay, x <= -halfWay, x >= halfWay};
        for (int i = 0; i < 6; ++i) {
            // The first look at a slot only records its counts. After that the unsigned difference
            // is the number of new presses, even across a wrap: 3 seen and 5 now gives the key
            // twice.
            const u32 now = pads.pressCount(slot, buttonKeys[i].button);
            for (u32 n = seen.looked ? now - seen.presses[i] : 0; n > 0; --n)
                keys.push_back(buttonKeys[i].key);
            seen.presses[i] = now;
        }
        // A stick held over gives one key; it must come back inside half way before that direction
        // counts again.
        for (int i = 0; i < 4; ++i) {
            if (seen.looked && pushed[i] && !seen.pushed[i])
                keys.push_back(stickKeys[i]);
            seen.pushed[i] = pushed[i];
        }
        seen.looked = true;
    }
    return keys;
}

} // namespace grallow
