#pragma once
// A match both machines run whole, tick for tick, while only commands
// travel.  This machine plays one team; the other team's commands come over
// the network.  A tick whose command from the other side has not come yet
// is played on a guess (the last command held), so that nobody waits for
// the network; when the real command differs, the match goes back to the
// last tick both sides' commands settle and plays the ticks since again.
//
// Two copies of the match are kept: the shown one, as far as this machine
// has played, and the settled one, which plays only ticks whose commands
// both sides have given.  The settled one is the match both machines agree
// on: its events go to the frame log, its ticks into the replay, its hashes
// to the other side.
#include <cstdint>
#include <utility>
#include <vector>

#include "input/KeyboardController.h"
#include "input/TeamController.h"
#include "match/Match.h"
#include "replay/ReplayFeed.h"

namespace grallow::net {

// The shown match never plays more than this many ticks past the commands
// it has from the other side (about 0.2 s): a rollback is never longer.
inline constexpr std::uint32_t rollbackWindow = 12;
// The longest input delay, in ticks.
inline constexpr std::uint32_t mostInputDelay = 3;

// The input delay for a measured round trip: a local command waits about
// the time the other side's takes to arrive, less the window's worth a
// rollback can repair cheaply, and never more than three ticks.
std::uint32_t inputDelayFor(std::uint32_t roundTripMs);

class Rollback {
public:
    // `shown` is fresh from its set-up and outlives this.  `localTeam` (1 or
    // 2) is this machine's; `local` plays it and `keyboard` has the camera
    // key (either may be null: a team nobody here plays stands still).
    Rollback(Match& shown, int localTeam, std::uint32_t inputDelay, TeamController* local,
             KeyboardController* keyboard);

    // The other side's commands from tick `first` on.  Ticks already held
    // are left as they are; ticks past a gap wait for the gap to be filled.
    // Returns false when they do not fit (past the window: not trusted).
    bool receive(std::uint32_t first, const std::vector<std::uint16_t>& commands);

    // Settles what the other side's commands allow, goes back where a guess
    // was wrong, then plays the ticks `elapsedMs` more of real time asks for
    // (less `slowTicks`), within the window.  While `localIdle`, this
    // machine's team gives no command (a menu is open over the match).
    void frame(std::uint32_t elapsedMs, std::uint32_t slowTicks = 0, bool localIdle = false);

    const Match& settled() const { return settled_; }
    const Match& shown() const { return shown_; }
    int localTeam() const { return local_; }
    std::uint32_t inputDelay() const { return delay_; }
    // Ticks of commands held: this machine's own (ahead of the shown match
    // by the input delay), and the other side's.
    std::uint32_t localKnown() const { return std::uint32_t(commands_[local_ - 1].size()); }
    std::uint32_t remoteKnown() const { return std::uint32_t(commands_[2 - local_].size()); }
    // This machine's commands from `first` on, at most `most`.
    std::vector<std::uint16_t> localCommands(std::uint32_t first, std::size_t most) const;

    // What the settled ticks did since the last call: events, hashes.
    std::vector<MatchEvent> takeSettledEvents() { return std::exchange(settledEvents_, {}); }
    std::vector<TickHash> takeSettledHashes() { return std::exchange(settledHashes_, {}); }
    // The same hashes again, for the other side.
    std::vector<TickHash> takeSettledHashesForPeer() { return std::exchange(peerHashes_, {}); }
    // The settled match's replay: its set-up is the caller's to fill.
    ReplayRecorder& recorder() { return recorder_; }

    // How deep the last frame went back (0: no guess was wrong), the
    // deepest since the last call, and the time the window held the match.
    std::uint32_t lastRollback() const { return lastRollback_; }
    std::uint32_t takeDeepestRollback() { return std::exchange(deepest_, 0); }
    std::uint32_t takeStalledMs() { return std::exchange(stalledMs_, 0); }
    std::uint32_t totalRollbackTicks() const { return rolledTicks_; }

private:
    // Plays one tick of `m` on the commands held (guessing the other
    // side's past what is held); `live` ticks sample this machine's player.
    void playTick(Match& m, bool live, bool localIdle);
    TeamCommand commandFor(int team, std::uint32_t tick) const;

    Match& shown_;
    Match settled_;
    int local_;
    std::uint32_t delay_;
    TeamController* player_;
    KeyboardController* keyboard_;
    // Both teams' commands, tick by tick (packCommand's bits).
    std::vector<std::uint16_t> commands_[2];
    // The other side's command the shown match played each tick on, from
    // the settled tick on: a guess, or the real one.
    std::vector<std::uint16_t> used_;
    // The highest tick whose sounds were played: a tick played again after
    // a rollback plays them no more.
    std::uint32_t soundedTo_ = 0;
    std::vector<SoundCue> frameSounds_;
    std::uint32_t pendingMs_ = 0;
    std::vector<MatchEvent> settledEvents_;
    std::vector<TickHash> settledHashes_, peerHashes_;
    ReplayRecorder recorder_;
    std::uint32_t lastRollback_ = 0, deepest_ = 0, stalledMs_ = 0, rolledTicks_ = 0;
};

} // namespace grallow::net
