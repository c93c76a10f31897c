#pragma once
// Where a kick goes when the direction held as it is struck steers it.
// Toward the goal the kicker attacks, within a kick's reach and roughly
// facing it, he aims at a spot of the goal mouth: holding up or down (across
// the pitch) picks the post on that side, holding nothing across picks the
// middle, where the keeper stands.  Anywhere else the held direction steers
// the kick.  Either way a kick turns at most a limited angle from where the
// kicker faces, so aiming starts with running the right way.
#include "input/TeamCommand.h"
#include "match/Match.h"
#include "match/Side.h"

namespace grallow {

// The most a held direction turns a kick away from the kicker's facing.
inline constexpr double maxAimDegrees = 40;
// How far across the goal an aimed shot goes, as a share of half the
// mouth's width: inside the post, out of a keeper's standing reach.
inline constexpr double postAimShare = 0.85;

// The heading in degrees of a kick of `reach` units by the side's player at
// `at`, facing `facing`, with `held` on the pad.
double aimedHeading(const Side& side, const irr::core::vector3df& at, double facing, const Pad& held,
                    double reach);

// How far a struck kick strays from its aim, in degrees: a little always,
// more from farther out (`distance` to the line it is struck at), and more
// the further the kicker turns it from where he faces.  The stray is drawn
// from the match so far, so the same match strays the same.
double kickStray(const Match& m, const Side& side, double turnDegrees, double distance);

// A number in [-1, 1] drawn from the match so far as the side sees it (who
// kicks, and how many shots and passes each side has made), stirred by
// `salt`: the same match draws the same, and nothing in it tells the sides
// apart, so a moment and its mirror image draw alike.
double matchDice(const Match& m, const Side& side, unsigned salt = 0);

// The pad a shooter holds to aim across the goal the side attacks: forward,
// and up (+1), down (-1) or neither (0).
Pad shotPad(const Side& side, int across);

// The way a pass by the side's selected player looks for its receiver:
// the direction held, where the rules let it steer, else his facing.
int passAngle(const Match& m, const Side& side);

} // namespace grallow
