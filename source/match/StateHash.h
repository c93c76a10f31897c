#pragma once
// A 64-bit fingerprint of everything in a match that decides what happens
// next: two matches with the same hash play on alike from the same
// commands.  The game and the simulator write it once a second of match
// time, so a match played in one can be checked tick for tick in the other.
#include <cstdint>
#include <string>
#include <vector>

#include "match/MatchEvent.h"

namespace grallow {

struct Match;
struct TickHash;

// Every match variable, every player (place, facing, speed, possession,
// animation), the ball and its flight, slides, keepers, the referee's
// judged path, the clock, the period, the length and the figures.  Not
// what only shows the match: the camera, the scene, the texts.
std::uint64_t stateHash(const Match& m);

// "hash tick N HEX" (sixteen lower-case hex digits), as the frame log and
// the simulator write it.
std::string hashLine(const TickHash& h);
// The hash alone, as the simulator's dump shows it.
std::string hashText(std::uint64_t hash);

// Events and hashes of some ticks as log lines, in the order the ticks made
// them (an event of tick N before the hash after tick N): the same lines
// whichever frames the ticks fell in.
std::vector<std::string> tickLines(const std::vector<MatchEvent>& events, const std::vector<TickHash>& hashes);

} // namespace grallow
