#pragma once
// Watching a replay: its commands play both teams through the same frame
// as a match; the viewer pauses it, runs it fast or slow, and jumps back
// (to a copy of the match kept every few seconds) or on to the next goal.
// Every stored hash is checked as the ticks are played.
#include <irrlicht.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input/KeyboardController.h"
#include "replay/ReplayFeed.h"
#include "shell/MatchFrame.h"

namespace grallow {

// A copy of the match is kept every this many ticks: two seconds.
inline constexpr std::uint32_t replayCopyEvery = 2000 / tickMs;
inline constexpr std::uint32_t replayBackTicks = 10000 / tickMs;
// A jump to the next goal lands this long before it.
inline constexpr std::uint32_t replayBeforeGoalTicks = 3000 / tickMs;

enum class ReplaySpeed { normal, fast, slow };

class ReplayViewer {
public:
    // `m` is set up from the replay's setup; both outlive the viewer.
    ReplayViewer(const Replay& r, Match& m, KeyboardController& keyboard);

    // Plays what `realMs` of watching ask for at the chosen speed (nothing
    // while paused), keeping copies as it goes.  The ticks' events and
    // hashes are in the match, as after runFrame, and those of ticks not
    // played before also in `fresh()`.
    void play(std::uint32_t realMs);
    // Ten seconds back (to the start at most).
    void back();
    // On to just before the next goal; false, and nothing changes, when no
    // goal is left.
    bool nextGoal();

    bool paused = false;
    ReplaySpeed speed = ReplaySpeed::normal;

    bool over() const { return feed_.over(); }
    // The first tick at which the match played here parts from the
    // recording, once it has.
    std::optional<std::uint32_t> parted() const { return parted_; }
    // Events and hashes of ticks played for the first time since the last
    // call: what a frame log writes.
    std::vector<MatchEvent> takeFreshEvents();
    std::vector<TickHash> takeFreshHashes();

private:
    // One tick through the match's own frame, checked and kept.
    void step();
    void restoreTo(std::uint32_t tick);

    const Replay& replay_;
    Match& match_;
    ReplayFeed feed_;
    Controls controls_;
    std::map<std::uint32_t, Match> copies_;
    std::uint32_t playedUpTo_ = 0;  // the last tick played at least once
    std::uint32_t spareMs_ = 0;     // slow watching: real time not yet worth a tick
    std::optional<std::uint32_t> parted_;
    std::vector<MatchEvent> freshEvents_;
    std::vector<TickHash> freshHashes_;
};

// "REPLAY  Space pause · F fast · S slow · N next goal · B back 10 s · 0
// camera · Esc leave", with the speed or PAUSED in front.
std::wstring replayLine(const ReplayViewer& v);

} // namespace grallow
