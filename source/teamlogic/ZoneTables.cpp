/*
 * The formations are kept as constant data: each target is a pair of weighted sums that stays
 * symbolic until ZoneTargets evaluates it with the ball and the ground's lines. Offsets are
 * fractions of those lines, so a formation scales with the ground. A row's place in its classic
 * set is the player number, so reordering rows moves players. With U = 1000, L = 2000 and the ball
 * at (400, 1200), zone 1's first team-1-ball row sends team 1's player 0 to (400 - 300, 1200 +
 * 240) = (100, 1440). Under mirroredSides team 2's targets are replaced by reflected team-1 ones,
 * so its own entries then go unused.
 */
#include "teamlogic/ZoneTables.h"

namespace grallow {

namespace {

using namespace terms;

// One table line: team 1's X and Z, then team 2's X and Z.
constexpr ClassicRow row(Formula x1, Formula z1, Formula x2, Formula z2) { return {{{x1, z1}, {x2, z2}}}; }

// One team's three street players, each X then Z.
constexpr StreetSet street(Formula x0, Formula z0, Formula x1, Formula z1, Formula x2, Formula z2) {
    // The outermost braces belong to std::array, the next to the array inside it, and the inner
    // pairs to one player each. The order of the pairs is the player number, since streetTargets
    // writes entry i to player i. No wing partner or line swap is applied to street sets later, so
    // a change meant for both wings has to be written into both zones, with D in place of U. In
    // team 1's team-1-ball sets, for instance, player 0 has bx - 0.8 * U in zone 3 but bx - 0.35 *
    // D in zone 4, where player 1 takes the 0.8.
    return {{{x0, z0}, {x1, z1}, {x2, z2}}};
}

// The point halfway between the ball and a line: line - (line - bz) / 2.
constexpr Formula halfwayTo(Formula line) { return 0.5 * line + 0.5 * bz; }

} // namespace

// Zones 1 and 5 are the ends: there the defending team drops seven men back
// to its own goal, following the ball by a small fraction of its movement.
const ClassicSet upSideSets[4][2] = {
    {// zone 1, team-1-ball
     {row(bx - 0.3 * U, bz + 0.12 * L, bx - 0.15 * U, bz),
      row(bx + 0.21 * U, bz + 0.14 * L, bx - 0.7 * U, bz - 0.1 * L),
      row(bx + 0.4 * U, bz + 0.09 * L, bx, bz + 0.08 * L),
      row(bx + 0.15 * U, bz + 0.04 * L, 0.15 * bx + 0.2 * U, 0.2 * bz + 0.55 * L),
      row(bx - 0.45 * U, bz, 0.15 * bx, 0.2 * bz + 0.6 * L),
      row(bx - 0.95 * U, bz + 0.1 * L, 0.15 * bx + 0.5 * D, 0.2 * bz + 0.7 * L),
      row(bx - 0.85 * U, bz - 0.5 * L, 0.1 * bx + 0.25 * D, 0.1 * bz + 0.8 * L),
      row(bx - 0.35 * U, bz - 0.65 * L, 0.1 * bx + 0.1 * D, 0.1 * bz + 0.74 * L),
      row(bx + 0.1 * U, bz - 0.57 * L, 0.1 * bx + 0.15 * U, 0.1 * bz + 0.78 * L),
      row(bx + 0.2 * U, bz - 0.45 * L, 0.1 * bx + 0.25 * U, 0.1 * bz + 0.76 * L)},
     // zone 1, team-2-ball
     {row(bx - 0.75 * U, bz + 0.25 * R, bx + 0.15 * U, bz - 0.44 * L),
      row(bx - 0.14 * U, bz + 0.3 * R, bx - 0.23 * U, bz - 0.42 * L),
      row(bx - 0.1 * U, bz + 0.55 * R, bx + 0.4 * U, bz - 0.39 * L),
      row(bx - 0.35 * U, bz + 0.4 * R, bx + 0.25 * U, bz - 0.34 * L),
      row(bx - 0.7 * U, bz + 0.6 * R, bx - 0.45 * U, bz - 0.3 * L),
      row(bx - 0.96 * U, bz + 0.63 * R, bx - 0.85 * U, bz - 0.4 * L),
      row(bx - 0.95 * U, bz + 0.75 * R, bx - 0.65 * U, bz + 0.19 * L),
      row(bx - 0.65 * U, bz + 0.69 * R, bx - 0.4 * U, bz + 0.25 * L),
      row(bx - 0.3 * U, bz + 0.73 * R, bx - 0.1 * U, bz + 0.22 * L),
      row(bx + 0.15 * U, bz + 0.71 * R, bx + 0.1 * U, bz + 0.2 * L)}},
    {// zone 3, team-1-ball
     {row(bx - 0.23 * U, bz + 0.32 * L, bx - 0.1 * U, bz - 0.1 * L),
      row(bx + 0.15 * U, bz + 0.34 * L, bx - 0.7 * U, bz - 0.1 * L),
      row(bx + 0.5 * U, bz + 0.29 * L, bx, bz + 0.15 * L),
      row(bx + 0.25 * U, bz + 0.24 * L, bx - 0.25 * U, bz),
      row(bx - 0.45 * U, bz + 0.2 * L, bx - 0.65 * U, bz + 0.1 * L),
      row(bx - 0.95 * U, bz + 0.3 * L, bx - 0.96 * U, bz + 0.13 * L),
      row(bx - 0.85 * U, bz - 0.4 * L, bx - 0.92 * U, bz + 0.35 * L),
      row(bx - 0.35 * U, bz - 0.55 * L, bx - 0.58 * U, bz + 0.29 * L),
      row(bx + 0.1 * U, bz - 0.47 * L, bx - 0.35 * U, bz + 0.33 * L),
      row(bx + 0.2 * U, bz - 0.35 * L, bx - 0.16 * U, bz + 0.31 * L)},
     // zone 3, team-2-ball
     {row(bx - 0.75 * U, bz + 0.05 * R, bx + 0.15 * U, bz - 0.44 * L),
      row(bx - 0.14 * U, bz + 0.1 * R, bx - 0.23 * U, bz - 0.42 * L),
      row(bx - 0.1 * U, bz + 0.35 * R, bx + 0.4 * U, bz - 0.39 * L),
      row(bx - 0.35 * U, bz + 0.2 * R, bx + 0.25 * U, bz - 0.34 * L),
      row(bx - 0.7 * U, bz + 0.4 * R, bx - 0.45 * U, bz - 0.3 * L),
      row(bx - 0.96 * U, bz + 0.43 * R, bx - 0.85 * U, bz - 0.4 * L),
      row(bx - 0.95 * U, bz + 0.55 * R, bx - 0.65 * U, bz + 0.3 * L),
      row(bx - 0.65 * U, bz + 0.49 * R, bx - 0.4 * U, bz + 0.37 * L),
      row(bx - 0.3 * U, bz + 0.53 * R, bx - 0.1 * U, bz + 0.33 * L),
      row(bx + 0.15 * U, bz + 0.51 * R, bx + 0.1 * U, bz + 0.27 * L)}},
    {// zone 5, team-1-ball
     {row(bx - 0.23 * U, bz + 0.42 * L, bx - 0.75 * U, bz + 0.25 * L),
      row(bx + 0.15 * U, bz + 0.44 * L, bx - 0.14 * U, bz + 0.3 * L),
      row(bx + 0.4 * U, bz + 0.39 * L, bx - 0.1 * U, bz + 0.55 * L),
      row(bx + 0.25 * U, bz + 0.34 * L, bx - 0.35 * U, bz + 0.4 * L),
      row(bx - 0.45 * U, bz + 0.3 * L, bx - 0.7 * U, bz + 0.6 * L),
      row(bx - 0.85 * U, bz + 0.4 * L, bx - 0.96 * U, bz + 0.53 * L),
      row(bx - 0.65 * U, bz - 0.19 * L, bx - 0.95 * U, bz + 0.75 * L),
      row(bx - 0.4 * U, bz - 0.25 * L, bx - 0.65 * U, bz + 0.69 * L),
      row(bx - 0.1 * U, bz - 0.22 * L, bx - 0.3 * U, bz + 0.73 * L),
      row(bx + 0.1 * U, bz - 0.2 * L, bx + 0.15 * U, bz + 0.71 * L)},
     // zone 5, team-2-ball
     {row(bx - 0.7 * U, bz - 0.1 * R, bx + 0.21 * U, bz - 0.14 * L),
      row(bx - 0.15 * U, bz, bx - 0.3 * U, bz - 0.12 * L),
      row(bx, bz + 0.08 * R, bx + 0.4 * U, bz - 0.09 * L),
      row(0.15 * bx + 0.2 * U, 0.2 * bz + 0.55 * R, bx + 0.15 * U, bz - 0.04 * L),
      row(0.15 * bx, 0.2 * bz + 0.6 * R, bx - 0.45 * U, bz),
      row(0.15 * bx + 0.5 * D, 0.2 * bz + 0.7 * R, bx - 0.95 * U, bz - 0.1 * L),
      row(0.1 * bx + 0.25 * D, 0.1 * bz + 0.8 * R, bx - 0.85 * U, bz + 0.5 * L),
      row(0.1 * bx + 0.1 * D, 0.1 * bz + 0.74 * R, bx - 0.35 * U, bz + 0.65 * L),
      row(0.1 * bx + 0.15 * U, 0.1 * bz + 0.78 * R, bx - 0.1 * U, bz + 0.57 * L),
      row(0.1 * bx + 0.25 * U, 0.1 * bz + 0.76 * R, bx + 0.2 * U, bz + 0.45 * L)}},
    {// zone 7, team-1-ball
     {row(bx - 0.23 * U, bz + 0.42 * L, bx - 0.75 * U, bz + 0.05 * L),
      row(bx + 0.15 * U, bz + 0.44 * L, bx - 0.14 * U, bz + 0.1 * L),
      row(bx + 0.4 * U, bz + 0.39 * L, bx - 0.1 * U, bz + 0.35 * L),
      row(bx + 0.25 * U, bz + 0.34 * L, bx - 0.35 * U, bz + 0.2 * L),
      row(bx - 0.45 * U, bz + 0.3 * L, bx - 0.7 * U, bz + 0.3 * L),
      row(bx - 0.85 * U, bz + 0.4 * L, bx - 0.96 * U, bz + 0.33 * L),
      row(bx - 0.65 * U, bz - 0.3 * L, bx - 0.95 * U, bz + 0.55 * L),
      row(bx - 0.4 * U, bz - 0.37 * L, bx - 0.65 * U, bz + 0.49 * L),
      row(bx - 0.1 * U, bz - 0.33 * L, bx - 0.3 * U, bz + 0.53 * L),
      row(bx + 0.1 * U, bz - 0.27 * L, bx + 0.15 * U, bz + 0.51 * L)},
     // zone 7, team-2-ball
     {row(bx - 0.7 * U, bz - 0.1 * R, bx + 0.15 * U, bz - 0.34 * L),
      row(bx - 0.1 * U, bz - 0.1 * R, bx - 0.23 * U, bz - 0.32 * L),
      row(bx, bz + 0.15 * R, bx + 0.5 * U, bz - 0.29 * L),
      row(bx - 0.25 * U, bz, bx + 0.25 * U, bz - 0.24 * L),
      row(bx - 0.65 * U, bz + 0.1 * R, bx - 0.45 * U, bz - 0.2 * L),
      row(bx - 0.96 * U, bz + 0.13 * R, bx - 0.95 * U, bz - 0.3 * L),
      row(bx - 0.92 * U, bz + 0.35 * R, bx - 0.85 * U, bz + 0.4 * L),
      row(bx - 0.58 * U, bz + 0.29 * R, bx - 0.35 * U, bz + 0.55 * L),
      row(bx - 0.35 * U, bz + 0.33 * R, bx - 0.1 * U, bz + 0.47 * L),
      row(bx - 0.16 * U, bz + 0.31 * R, bx + 0.2 * U, bz + 0.35 * L)}},
};

// Team 2's inner midfielder stands deeper in zone 6 than his mirror image
// in zone 5 would.
const MirrorException mirrorException = {6, BallSet::team1Ball, 1, 3, bz + 0.5 * L};

using enum KeeperRatio;
// The keeper of the team a set is named for uses the down post in all four zones. The other keeper
// uses the up post, except in zone 2's team-1-ball set and zone 6's team-2-ball set, where both
// use the down post. To read a cell, take zone 4 with team-2-ball: row 4 / 2 - 1 = 1, second pair,
// so team 1's keeper has upPost and team 2's downPost. Where the posts and side lines lie
// symmetric about X = 0 the two ratios give the same X, so a change here shows only on a ground
// that is not symmetric that way.
const KeeperRatio downSideKeeperRatios[4][2][2] = {
    {{downPost, downPost}, {upPost, downPost}},  // zone 2: team-1-ball, team-2-ball
    {{downPost, upPost}, {upPost, downPost}},    // zone 4
    {{downPost, upPost}, {downPost, downPost}},  // zone 6
    {{downPost, upPost}, {upPost, downPost}},    // zone 8
};

// Indexed by team, 0 then 1: team 1's keeper stands at the right end and team 2's at the left, so
// swapping the entries would send each to the other's goal. Neither formula has a bx or bz term,
// so a keeper's depth never follows the ball; only his X does, through keeperX. The gap to the end
// line is a twentieth of that line's distance from the middle: with R = -2000 he stands at -1900,
// 100 inside the pitch. A factor above 1 would place him behind the line. Street mode has no
// keeper and does not read this.
const Formula keeperZ[2] = {0.95 * R, 0.95 * L};

// Street mode: three a side, every zone written out.
const StreetSet streetSets[2][zoneCount][2] = {
    {// team 1
     {street(bx - 0.95 * U, bz - 0.25 * L, bx - 0.3 * U, bz - 0.2 * L, 0.5 * bx, bz - 0.8 * L),
      street(bx - 0.75 * U, bz + 0.25 * R, bx - 0.14 * U, bz + 0.3 * R, bx - 0.1 * U, bz + 0.55 * R)},
     {street(bx - 0.95 * D, bz - 0.25 * L, bx - 0.3 * D, bz - 0.2 * L, 0.5 * bx, bz - 0.8 * L),
      street(bx - 0.14 * D, bz + 0.3 * R, bx - 0.75 * D, bz + 0.25 * R, bx - 0.1 * D, bz + 0.55 * R)},
     {street(bx - 0.8 * U, bz + 0.3 * L, bx - 0.35 * U, bz + 0.25 * L, 0.5 * bx, bz - 0.8 * L),
      street(bx - 0.75 * U, bz + 0.05 * R, bx - 0.14 * U, bz + 0.1 * R, 0.5 * bx, Rhalf + 0.5 * bz)},
     {street(bx - 0.35 * D, bz + 0.25 * L, bx - 0.8 * D, bz + 0.3 * L, 0.5 * bx, bz - 0.8 * L),
      street(bx - 0.14 * D, bz + 0.1 * R, bx - 0.75 * D, bz + 0.05 * R, 0.5 * bx, Rhalf + 0.5 * bz)},
     {street(bx - 0.2 * U, bz + 0.7 * L, bx - 0.9 * U, bz + 0.9 * L, 0.5 * bx, bz + 0.1 * L),
      street(bx - 0.7 * U, bz - 0.1 * R, bx - 0.15 * U, bz, 0.5 * bx, halfwayTo(R))},
     {street(bx - 0.2 * D, bz + 0.7 * L, bx - 0.9 * D, bz + 0.9 * L, 0.5 * bx, bz + 0.1 * L),
      street(bx - 0.15 * D, bz, bx - 0.7 * D, bz - 0.1 * R, 0.5 * bx, halfwayTo(R))},
     {street(bx - 0.7 * U, bz + 0.5 * L, bx - 0.3 * U, bz + 0.4 * L, 0.5 * bx, bz - 0.7 * L),
      street(bx - 0.7 * U, bz - 0.1 * R, bx - 0.1 * U, bz - 0.1 * R, bx, bz + 0.15 * R)},
     {street(bx - 0.3 * D, bz + 0.4 * L, bx - 0.7 * D, bz + 0.5 * L, 0.5 * bx, bz - 0.7 * L),
      street(bx - 0.1 * D, bz - 0.1 * R, bx - 0.7 * D, bz - 0.1 * R, bx, bz + 0.15 * R)}},
    {// team 2
     {street(bx - 0.15 * U, bz + 0.1 * L, bx - 0.8 * U, bz - 0.15 * L, 0.5 * bx, halfwayTo(L)),
      street(bx + 0.15 * U, bz - 0.44 * L, bx - 0.23 * U, bz - 0.42 * L, bx + 0.4 * U, bz - 0.39 * L)},
     {street(bx - 0.15 * D, bz + 0.1 * L, bx - 0.8 * D, bz - 0.15 * L, 0.5 * bx, halfwayTo(L)),
      street(bx - 0.23 * D, bz - 0.42 * L, bx + 0.15 * D, bz - 0.44 * L, bx + 0.4 * D, bz - 0.39 * L)},
     {street(bx - 0.1 * U, bz + 0.4 * L, bx - 0.6 * U, bz + 0.4 * L, 0.5 * bx, Lhalf + 0.5 * bz),
      street(bx + 0.15 * U, bz - 0.44 * L, bx - 0.23 * U, bz - 0.42 * L, bx + 0.4 * U, bz - 0.39 * L)},
     {street(bx - 0.45 * D, bz + 0.4 * L, bx - 0.5 * D, bz + 0.4 * L, 0.5 * bx, Lhalf + 0.5 * bz),
      street(bx - 0.23 * D, bz - 0.42 * L, bx + 0.15 * D, bz - 0.44 * L, bx + 0.4 * D, bz - 0.39 * L)},
     {street(bx - 0.3 * U, bz + 0.9 * L, bx - 0.5 * U, bz + 1.1 * L, 0.5 * bx, bz + L),
      street(bx + 0.21 * U, bz - 0.14 * L, bx - 0.3 * U, bz - 0.12 * L, bx + 0.4 * U, bz - 0.09 * L)},
     {street(bx - 0.3 * D, bz + 0.9 * L, bx - 0.5 * D, bz + 1.1 * L, 0.5 * bx, bz + L),
      street(bx - 0.3 * D, bz - 0.12 * L, bx + 0.21 * D, bz - 0.14 * L, bx + 0.4 * D, bz - 0.09 * L)},
     {street(bx - 0.75 * U, bz + 0.05 * L, bx - 0.14 * U, bz + 0.1 * L, 0.5 * bx, Lhalf + 0.5 * bz),
      street(bx + 0.15 * U, bz - 0.34 * L, bx - 0.23 * U, bz - 0.32 * L, bx + 0.5 * U, bz - 0.29 * L)},
     {street(bx - 0.14 * D, bz + 0.1 * L, bx - 0.75 * D, bz + 0.05 * L, 0.5 * bx, Lhalf + 0.5 * bz),
      street(bx - 0.23 * D, bz - 0.32 * L, bx + 0.15 * D, bz - 0.34 * L, bx + 0.5 * D, bz - 0.29 * L)}},
};

} // namespace grallow
