#pragma once
// Tackling the holder with the A action.  As first made, a tackle wins the
// ball at once from any side within reach.  Under the full rules it is a
// slide that takes a moment: it wins the ball only when the tackler reaches
// the holder from the front or the side, and every slide costs a recovery
// (a longer one, lying down, after a miss).
#include "match/Match.h"
#include "match/Side.h"

namespace grallow {

// Whether a tackler at `at` stands in the holder's back: within 60 degrees
// of straight away from `front` (the way he faces, in degrees).
bool inHoldersBack(const irr::core::vector3df& at, const irr::core::vector3df& holderAt, double front);
// Whether a slide by the side's player at `at` would come at the other
// side's selected player from behind, where it fails.  His front is where
// the ball lies at his feet: a holder standing still with the ball beside
// him can be tackled from that side, whichever way he turned.
bool slideFromBehind(const Match& m, const Side& side, const irr::core::vector3df& at);

// The side that has just lost the ball (to a tackle or to a defender in its
// way) is off balance: it cannot slide, nor cut the ball out, for a moment.
void knockOffBalance(Match& m, int team);

// The tackle as first made: within 100 of the ball, it is won at once.
void tackleAtOnce(Match& m, Side& side);

// Starts a slide of the side's selected player, unless he is still recovering.
void startSlide(Match& m, Side& side);
// Carries every slide on by one tick and settles it: won when the tackler
// reaches the holder not from behind (if both sides win in the same tick,
// the closer tackler), missed when the slide ends.
void slideOn(Match& m);
// A player who slides or lies down after a miss cannot be steered: his
// team's command is let go for the tick.
void holdSliders(Match& m);

} // namespace grallow
