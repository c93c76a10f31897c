#pragma once
// One team's view of the match: what the twin functions of the two teams
// differ in, so that each action is written once for both.
#include <irrlicht.h>

#include "shell/Match.h"

namespace grallow {

struct Side {
    int team;  // 1 or 2: also the value `pressedby` takes for this side's kicks
    Player** players;
    NameLabel** labels;
    int& selected;
    irr::core::vector3df& nodePosition;
    irr::u32& passtime;
    // The other side's selected player (possession is exclusive).
    Player* const* opponents;
    int& opponentSelected;
};

Side team1(Match& m);
Side team2(Match& m);

} // namespace grallow
