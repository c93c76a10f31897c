/*
 * Finds the keys for a wanted running direction by search: each of the eight key patterns goes
 * through remapKeys and chooseDirection until one yields it.
 */
#include "cpu/PadFor.h"

namespace grallow::cpu {

namespace {

Pad padOf(Direction d) {
    switch (d) {
    case Direction::left: return {false, false, true, false};
    case Direction::upleft: return {true, false, true, false};
    case Direction::up: return {true, false, false, false};
    case Direction::upright: return {true, false, false, true};
    case Direction::right: return {false, false, false, true};
    case Direction::downright: return {false, true, false, true};
    case Direction::down: return {false, true, false, false};
    case Direction::downleft: return {false, true, true, false};
    }
    return {};
}

} // namespace

Pad padFor(std::optional<Direction> wanted, const MatchState& s) {
    if (!wanted)
        return {};
    for (int i = 0; i < 8; ++i) {
        const Pad keys = padOf(Direction(i));
        if (chooseDirection(remapKeys(keys, s)) == wanted)
            return keys;
    }
    // None of the eight patterns came out as the wanted way, so its own unturned keys are pressed.
    return padOf(*wanted);
}

} // namespace grallow::cpu
