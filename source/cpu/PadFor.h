#pragma once
// The keys that run a wanted way on the pitch.  During a restart the
// controls turn with the camera; the computer, like a person watching the
// screen, presses what runs there.
#include <optional>

#include "control/ControlPad.h"

namespace grallow::cpu {

Pad padFor(std::optional<Direction> wanted, const MatchState& s);

} // namespace grallow::cpu
