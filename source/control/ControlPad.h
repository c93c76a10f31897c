#pragma once
// How the four directions of a command turn with the camera during
// restarts, and which of the eight running directions they make.
#include <optional>

#include "input/TeamCommand.h"
#include "match/MatchState.h"
#include "pitch/Movement.h"

namespace grallow {

// During a restart the camera looks from another side; the controls turn
// with it so that screen directions stay the same for the player.
Pad remapKeys(Pad p, const MatchState& s);

// Up beats down and left beats right; a diagonal needs both of its keys.
std::optional<Direction> chooseDirection(const Pad& p);

} // namespace grallow
