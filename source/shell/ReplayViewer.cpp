/*
 * Plays a recorded match one whole tick at a time and moves about in it. play() turns real time
 * into a number of ticks, and step() runs one through runFrame, compares its hashes with the
 * recording and stores a copy of the match at regular ticks. Jumps go through restoreTo(), which
 * takes the nearest earlier copy and steps forward from it. Once a tick parts from the recording,
 * parted_ stays set and play() steps no further.
 */
#include "shell/ReplayViewer.h"

#include <utility>

namespace grallow {

ReplayViewer::ReplayViewer(const Replay& r, Match& m, KeyboardController& keyboard)
    : replay_(r), match_(m), feed_(r, m), controls_{{&feed_.team(0), &feed_.team(1)}, &keyboard} {
    copies_.emplace(m.ticks, m);
}

void ReplayViewer::step() {
    // runFrame keeps a part of a tick for the next call; a whole tick's
    // worth plays exactly one.
    const std::uint32_t pending = match_.pendingMs;
    match_.pendingMs = 0;
    // Set aside so that the hash check and the fresh lists below get this tick's entries alone;
    // they go back in front afterwards, so play() leaves the entries of all its ticks in the
    // match.
    std::vector<MatchEvent> events = std::move(match_.events);
    std::vector<TickHash> hashes = std::move(match_.hashes);
    std::vector<SoundCue> sounds = std::move(match_.sounds);
    runFrame(match_, controls_, tickMs);
    if (!parted_)
        parted_ = feed_.parted(match_.hashes);
    // Ticks played again after a jump back are not above this mark, so their events and hashes are
    // not logged twice.
    if (match_.ticks > playedUpTo_) {
        playedUpTo_ = match_.ticks;
        freshEvents_.insert(freshEvents_.end(), match_.events.begin(), match_.events.end());
        freshHashes_.insert(freshHashes_.end(), match_.hashes.begin(), match_.hashes.end());
    }
    events.insert(events.end(), match_.events.begin(), match_.events.end());
    hashes.insert(hashes.end(), match_.hashes.begin(), match_.hashes.end());
    sounds.insert(sounds.end(), match_.sounds.begin(), match_.sounds.end());
    match_.events = std::move(events);
    match_.hashes = std::move(hashes);
    match_.sounds = std::move(sounds);
    match_.pendingMs = pending;
    if (match_.ticks % replayCopyEvery == 0)
        copies_.emplace(match_.ticks, match_);
}

void ReplayViewer::play(std::uint32_t realMs) {
    match_.events.clear();
    match_.hashes.clear();
    match_.sounds.clear();
    if (paused || parted_)
        return;
    std::uint32_t ms = realMs;
    if (speed == ReplaySpeed::fast)
        ms = realMs * 4;
    if (speed == ReplaySpeed::slow) {
        // The remainder of the division is carried over: two frames of 17 ms give 4 and 4, with 2
        // ms left.
        spareMs_ += realMs;
        ms = spareMs_ / 4;
        spareMs_ %= 4;
    }
    match_.pendingMs += ms;
    std::uint32_t due = match_.pendingMs / tickMs;
    match_.pendingMs %= tickMs;
    // A long stall plays no more than a frame may, as a match does.
    if (due > maxTicksPerFrame * (speed == ReplaySpeed::fast ? 4 : 1))
        due = maxTicksPerFrame * (speed == ReplaySpeed::fast ? 4 : 1);
    for (std::uint32_t i = 0; i < due && !feed_.over() && !parted_; ++i)
        step();
}

void ReplayViewer::restoreTo(std::uint32_t tick) {
    // upper_bound finds the first copy after the tick, so the one before it is the latest that
    // does not overshoot.
    auto at = copies_.upper_bound(tick);
    --at;  // the copy at kick-off is always there
    match_ = at->second;
    match_.events.clear();
    match_.hashes.clear();
    match_.sounds.clear();
    while (match_.ticks < tick && !parted_)
        step();
    match_.events.clear();
    match_.hashes.clear();
    match_.sounds.clear();
    // The picture jumps: nothing is drawn sliding from where it was.
    match_.previous = snapshotOf(match_);
}

void ReplayViewer::back() {
    const std::uint32_t now = match_.ticks;
    restoreTo(now > replayBackTicks ? now - replayBackTicks : 0);
}

bool ReplayViewer::nextGoal() {
    const std::uint32_t from = match_.ticks;
    std::optional<std::uint32_t> goal;
    while (!goal && !feed_.over() && !parted_) {
        match_.events.clear();
        step();
        // A goal must lie beyond the lead-in: after landing replayBeforeGoalTicks ahead of a goal,
        // that same goal is exactly at the limit, so the next call passes over it.
        for (const MatchEvent& e : match_.events)
            if (e.kind == MatchEvent::Kind::goal && e.tick > from + replayBeforeGoalTicks)
                goal = e.tick;
    }
    restoreTo(goal ? *goal - replayBeforeGoalTicks : from);
    return goal.has_value();
}

std::vector<MatchEvent> ReplayViewer::takeFreshEvents() { return std::exchange(freshEvents_, {}); }
std::vector<TickHash> ReplayViewer::takeFreshHashes() { return std::exchange(freshHashes_, {}); }

std::wstring replayLine(const ReplayViewer& v) {
    const wchar_t* state = v.paused                          ? L"PAUSED"
                           : v.speed == ReplaySpeed::fast    ? L"x4"
                           : v.speed == ReplaySpeed::slow    ? L"x1/4"
                                                             : L"";
    return std::wstring(L"REPLAY ") + state +
           L"   Space pause  F fast  S slow  N next goal  B back 10 s  0 camera  Esc leave";
}

} // namespace grallow
