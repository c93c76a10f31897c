#pragma once
// Keepers who save, under the full rules.  A keeper sees a ball flying at
// his goal, moves along his line toward where it will cross once he has
// reacted, and saves a ball that passes within his reach (standing, or with
// a dive that takes time and leaves him down): he holds it and his side
// plays on from him, or he parries a hard shot near a post wide, for a corner.
#include <irrlicht.h>

#include <optional>

#include "match/Match.h"

namespace grallow {

// Where and when a flight first crosses the end line at Z `line` (whose
// outside lies toward `outward`), if it does.
struct Crossing {
    irr::core::vector3df at;
    irr::u32 time;
};
std::optional<Crossing> crossingOf(const BallFlight& flight, irr::f32 line, int outward);

// How far from where the ball crosses a keeper (who has moved toward it
// since he reacted) can stand and still save it: within his reach, or with
// a dive when the shot gave him time for one.
struct SaveReach {
    irr::f32 standing;  // saved without a dive
    irr::f32 diving;    // saved with a dive (he lies down after it)
};
SaveReach saveReach(irr::u32 msSinceKick);

// Moves both keepers toward shots at their goals, and settles a ball that
// this tick carried over a goal line: saved, parried or let in.
void keepGoals(Match& m);

} // namespace grallow
