#pragma once
// The figures of a match as the half-time and result screens print them:
// one column of names and one of figures per team, Red before Blue as on
// the score box.
#include <string>

#include "match/MatchState.h"
#include "match/MatchStats.h"

namespace grallow {

struct StatsColumns {
    std::wstring names, red, blue;  // one line per figure, under a heading line
};

// Shots, on target, possession, passes completed of tried, tackles won and
// corners.
StatsColumns statsColumns(const MatchStats& stats);

// "Red 1 - 2 Blue".
std::wstring resultLine(const MatchState& s);

} // namespace grallow
