/*
 * Turns a pad for the restart in force, then reduces it to one direction or none.
 */
#include "control/ControlPad.h"

namespace grallow {

Pad remapKeys(Pad p, const MatchState& s) {
    if (s.upthrowinguard || s.upleftcorner() || s.uprightcorner())
        p = {p.down, p.up, p.right, p.left};
    // Works on the pad as the test above left it, so turns add up if both hold.
    if (s.leftout())
        p = {p.left, p.right, p.down, p.up};
    if (s.rightout())
        p = {p.right, p.left, p.up, p.down};
    return p;
}

std::optional<Direction> chooseDirection(const Pad& p) {
    // Diagonals come first, or the single-key tests would catch them.
    if (p.up && p.left) return Direction::upleft;
    if (p.up && p.right) return Direction::upright;
    if (p.down && p.left) return Direction::downleft;
    if (p.down && p.right) return Direction::downright;
    if (p.up) return Direction::up;
    if (p.down) return Direction::down;
    if (p.left) return Direction::left;
    if (p.right) return Direction::right;
    return std::nullopt;
}

} // namespace grallow
