#pragma once
// Which team has a kick-off, throw-in, goal kick or corner to take: the one
// the computer player answers and the soak driver times.
#include <optional>

#include "match/Match.h"

namespace grallow {

// The team whose restart is pending, if any.  For a kick-off: the side
// holding the ball, or, before anyone has taken it, the side whose player 0
// stands beside it.
std::optional<int> restartSide(const Match& m);

} // namespace grallow
