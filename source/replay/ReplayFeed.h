#pragma once
// A replay's commands played back as the two teams' controllers, and its
// hashes checked against the match they play.
#include <cstdint>
#include <optional>

#include "input/TeamController.h"
#include "replay/Replay.h"

namespace grallow {

class ReplayFeed {
public:
    // Both must outlive the feed.  `m` is set up from the replay's setup.
    ReplayFeed(const Replay& r, const Match& m) : replay_(r), match_(m), teams_{{*this, 0}, {*this, 1}} {}

    // Team 1's (0) or team 2's (1) controller: the recorded command of the
    // tick the match is about to play, whatever ticks came before, so that a
    // match restored from a copy plays on from where the copy stood.
    TeamController& team(int index) { return teams_[index]; }

    std::uint32_t ticks() const { return std::uint32_t(replay_.ticks.size()); }
    std::uint32_t ticksLeft() const { return match_.ticks < ticks() ? ticks() - match_.ticks : 0; }
    bool over() const { return ticksLeft() == 0; }

    // The first tick among `hashes` (the last frame's) at which the match
    // differs from the recording, if any.
    std::optional<std::uint32_t> parted(const std::vector<TickHash>& hashes) const;

private:
    class Team : public TeamController {
    public:
        Team(ReplayFeed& feed, int index) : feed_(feed), index_(index) {}
        TeamCommand command() override;

    private:
        ReplayFeed& feed_;
        int index_;
    };

    const Replay& replay_;
    const Match& match_;
    Team teams_[2];
};

// Keeps what a match plays as a replay: each tick's commands and the
// hashes the frames work out.
struct ReplayRecorder {
    Replay replay;
    void tick(const TeamCommand (&commands)[2]) { replay.ticks.push_back(packTick({commands[0], commands[1]})); }
    void hashes(const std::vector<TickHash>& h) { replay.hashes.insert(replay.hashes.end(), h.begin(), h.end()); }
};

} // namespace grallow
