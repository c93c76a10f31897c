#pragma once
// What each team did in a match, as the half-time and result screens show
// it.  Counted tick by tick from the match's events and from who holds the
// ball, so the game and the simulator count alike.
#include <irrlicht.h>

#include <cstddef>

namespace grallow {

struct Match;

struct TeamStats {
    int shots = 0;
    int onTarget = 0;
    int passesTried = 0;
    int passesCompleted = 0;  // reached a team-mate before anyone else had the ball
    int tacklesWon = 0;
    int corners = 0;
    irr::u32 heldTicks = 0;   // ticks in which one of its players had the ball
};

struct MatchStats {
    TeamStats teams[2];  // index team - 1
    int passPending = 0;  // the team whose pass is still on its way, or 0

    const TeamStats& of(int team) const { return teams[team - 1]; }
};

// The team's share of the ticks in which somebody had the ball, in whole
// percent (the two add up to 100); 50 each before anybody had it.
int possessionPercent(const MatchStats& stats, int team);

// Counts the tick just played: its events from `firstEvent` on, and who
// has the ball at its end unless play is stopped for a restart.
void countTick(Match& m, std::size_t firstEvent, bool playStopped);

} // namespace grallow
