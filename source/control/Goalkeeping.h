#pragma once
// Keepers who save, under the full rules.  A keeper sees a ball flying at
// his goal, moves to meet its path once he has reacted, and saves a ball
// that passes within his reach (standing, or with a dive that takes time and
// leaves him down): he holds it and his side plays on from him, or he
// parries a hard shot near a post wide, for a corner.  A ball on the ground
// near his goal draws him off his line to narrow the angle; close in, he
// rushes at it and takes it from the dribbler's feet.
#include <irrlicht.h>

#include <optional>

#include "match/Match.h"
#include "match/Side.h"

namespace grallow {

// Where and when a flight first crosses the end line at Z `line` (whose
// outside lies toward `outward`), if it does.
struct Crossing {
    irr::core::vector3df at;
    irr::u32 time;
};
std::optional<Crossing> crossingOf(const BallFlight& flight, irr::f32 line, int outward);

// How far from the ball's path a keeper can be and still save it: within
// his reach, or with a dive when the shot gave him time for one, or at a
// stretch with luck.  The keeper of a narrower goal reaches less.
struct SaveReach {
    irr::f32 standing;  // saved without a dive
    irr::f32 diving;    // saved with a dive (he lies down after it)
    irr::f32 stretch;   // farther still, saved or not by the shot's luck
};
SaveReach saveReach(irr::u32 msSinceKick, irr::f32 goalWidth);

// A keeper with the ball in his hands after a save stands still (his side's
// run is let go) and cannot be tackled; if his side has not played it on
// within a few seconds, he kicks it long.  The other side cannot take his
// kick off his boot.
void keepersHands(Match& m);
// After the actions: a keeper who has just kicked the ball out of his hands.
void keepersKicked(Match& m);
// Whether the team may take the free ball: not a kick from the other
// keeper's hands that has only just left them.
bool mayTakeFreeBall(const Match& m, int team);
bool inKeepersHands(const Match& m, int team, int player);

// Who keeps goal for the side: the keeper on the big grounds; on the street,
// where nobody stands in goal, the team-mate nearest it that nobody steers.
int goalkeeper(const Match& m, const Side& side);

// Moves both keepers toward shots at their goals, and settles a ball that
// this tick carried over a goal line: saved, parried or let in.
void keepGoals(Match& m);

} // namespace grallow
