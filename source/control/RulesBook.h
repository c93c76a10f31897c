#pragma once
// What the rules a match is played by change, in one place: the designed
// match and the full rules differ only in these steps of a tick.
#include "match/Match.h"
#include "match/Side.h"
#include "pitch/Movement.h"

namespace grallow {

struct RulesBook {
    // The A action's tackle, by the side's selected player without the ball.
    void (*tackle)(Match& m, Side& side);
    // Whether that tackle, by the side's player at a point, cannot win the
    // ball from there.
    bool (*tackleHopeless)(const Match& m, const Side& side, const irr::core::vector3df& at);
    // Before the controls read the commands.
    void (*beforeControls)(Match& m);
    // After the actions, before the free ball and the referee.
    void (*afterActions)(Match& m);
    // After the ball was carried along its flight, at the tick's end.
    void (*afterFlight)(Match& m);
    // The player S never hands the side's controls to, or -1.
    int (*notSwitchedTo)(const Match& m, const Side& side);
    // The farthest the computer shoots from, as a share of a long kick's
    // reach: where keepers save, a shot from far out is a ball given away.
    double farthestShot;
    // Whether a team's selected player may take the free ball near him.
    bool (*mayTakeFreeBall)(const Match& m, int team);
    // Which team's selected player tries first when both are near the free
    // ball in the same tick.
    int (*firstToFreeBall)(const Match& m);
    // Whether team 2's controls and actions go first in this tick.
    bool (*team2First)(const Match& m);
    // Whether both sides are made alike, each the other's mirror image in
    // the halfway line: one shape and one pace for each place (else each
    // team in its own, as first made).
    bool mirroredSides;
    // Whether players turn evenly (see Turning).
    bool evenTurns;
    // Whether the direction held as a kick or pass is struck steers it
    // (else it goes where the kicker faces).
    bool aimedKicks;
    // Whether the match clock stands while a kick-off waits.
    bool clockStandsForKickOff;
    // Whether a side without the ball sends a second man into the holder's
    // path (else everyone but the steered player keeps to his zone).
    bool defendersCover;
};

const RulesBook& rulesBook(Rules rules);

} // namespace grallow
