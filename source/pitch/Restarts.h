#pragma once
// Who takes a restart: the rules place these players at the ball, and the
// receiver choices leave them out.
#include "pitch/GameMode.h"

namespace grallow {

// The taker of a throw-in or corner on the upper (+X) or lower side.
inline int restartTaker(bool upperSide, gamemode mode) {
    if (mode == STREET)
        return upperSide ? 1 : 0;
    return upperSide ? 2 : 5;
}

} // namespace grallow
