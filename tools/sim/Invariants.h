#pragma once
// The rules a match keeps after every frame, whatever the input: one holder
// at most and only a selected one, sane numbers, everyone on the ground, one
// restart at a time, taken soon once its side plays it, and no ball left
// lying out of play.  While the computer plays both sides under the full
// rules, play also moves on: the ball does not stay around one spot, nor do
// two players keep tackling each other.
#include <irrlicht.h>

#include <optional>
#include <string>
#include <vector>

#include "match/Match.h"

namespace sim {

class Invariants {
public:
    // Looks at the match after a frame of `frameMs`; `computerPlays[t - 1]`
    // tells whether team t was at the computer's controls in it.  Returns the
    // first broken rule, or an empty string.
    std::string check(grallow::Match& m, irr::u32 frameMs, const bool computerPlays[2]);

    // How long the longest restart of a team waited, and how many it took.
    irr::u32 longestWait(int team) const { return longestWait_[team - 1]; }
    int restartsTaken(int team) const { return restartsTaken_[team - 1]; }

    // A restart the computer plays for is taken within this much game time
    // (a kick-off counted from the end of the goal's celebration).
    static constexpr irr::u32 restartBoundMs = 5000;

    // Open play with the ball within `stuckReach` of one spot for longer
    // than this is stuck; so are more than `tacklesPerMinute` tackles won
    // between the same two players within a minute (three a side, where the
    // same two selected players contest nearly every ball, more).
    static constexpr irr::u32 stuckMs = 30000;
    static constexpr irr::f32 stuckReach = 300;
    static constexpr int tacklesPerMinute = 6, streetTacklesPerMinute = 10;

private:
    std::string checkRestarts(grallow::Match& m, irr::u32 frameMs, const bool computerPlays[2]);
    std::string checkProgress(grallow::Match& m, irr::u32 frameMs, const bool computerPlays[2]);

    std::optional<int> waiting_;   // the team whose restart is pending
    irr::u32 waited_ = 0;          // and how long, in all
    irr::u32 waitedForComputer_ = 0;  // and how long with the computer at its controls
    irr::u32 longestWait_[2] = {0, 0};
    int restartsTaken_[2] = {0, 0};
    int framesOutAtRest_ = 0;
    // The spot the ball has stayed near, and for how long in open play.
    std::optional<irr::core::vector3df> spot_;
    irr::u32 nearSpot_ = 0;
    // Match times of the tackles won lately, with the two selected players.
    struct Tackle {
        irr::u32 at;
        int t1, t2;
    };
    std::vector<Tackle> tackles_;
};

} // namespace sim
