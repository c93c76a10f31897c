#pragma once
// Anything that can play a team: it fills the team's command for each tick.
#include "input/TeamCommand.h"

namespace grallow {

class TeamController {
public:
    virtual ~TeamController() = default;
    // The command for the next tick.  Called once per tick, in tick order.
    virtual TeamCommand command() = 0;
    // Presses made until now are not for the match (they were made in a
    // menu that paused it).
    virtual void forgetPresses() {}
};

// A team nobody plays: it stands still and presses nothing.
class IdleController : public TeamController {
public:
    TeamCommand command() override { return {}; }
};

} // namespace grallow
