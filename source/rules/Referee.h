#pragma once
// What the restarts share: who played the ball last, the whistle, and
// putting a player (and his floating name) on a spot.
#include <irrlicht.h>

#include "match/Side.h"

namespace grallow {

// Team 1 played the ball last when its selected player holds it or
// `pressedby` is 1; likewise team 2.  Both may hold at once.
struct LastTouch {
    bool team1, team2;
};
LastTouch lastTouch(Match& m);

// The player at `at`, his label 120 above it.
void placePlayer(const Side& side, int index, const irr::core::vector3df& at);
// Writes the facing angle and turns the node to it.
void face(Player* p, int angle);

// The two selected players as a restart begins: whoever of them holds the
// ball lets it go once the restart is laid out, whoever is selected by then.
class SelectedBefore {
public:
    explicit SelectedBefore(Match& m) : players_{&m.team(1).selectedPlayer(), &m.team(2).selectedPlayer()} {}
    void letGo() const {
        for (Player* p : players_)
            p->hasball = false;
    }

private:
    Player* players_[2];
};

// The referee's whistle, played after the tick.
void whistle(Match& m);

// Puts the ball on a restart spot: the working copy, the ball, and the start
// of the ball's path for the next tick's goal test.  A flight stops.
void putBall(Match& m, const irr::core::vector3df& at);

} // namespace grallow
