#pragma once
// The menus driven by any connected pad, through the keys they already
// know: the d-pad, or the left stick pushed past half way, gives the arrow
// keys; A gives Return and B Escape.  Each press gives its key once.
#include "input/GamePads.h"

#include <Keycodes.h>

#include <vector>

namespace grallow {

// What the menu keys last saw of each slot.  Start from a fresh one when a
// menu opens: presses made before it (in the match) are not for it.
struct PadMenuState {
    struct Seen {
        bool looked = false;
        irr::u32 presses[6] = {};  // d-pad up, down, left, right; A; B
        bool pushed[4] = {};       // the stick past half way: up, down, left, right
    };
    std::vector<Seen> slots;  // slot n is slots[n - 1]
};

// The keys for the presses since the last call, pad by pad in slot order.
std::vector<irr::EKEY_CODE> padMenuKeys(const GamePads& pads, PadMenuState& state);

} // namespace grallow
