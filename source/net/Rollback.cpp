#include "net/Rollback.h"

#include <algorithm>

#include "shell/MatchFrame.h"

namespace grallow::net {

namespace {

// A controller that hands over a command already decided.
class Given : public TeamController {
public:
    TeamCommand next;
    TeamCommand command() override { return next; }
};

} // namespace

std::uint32_t inputDelayFor(std::uint32_t roundTripMs) {
    const std::uint32_t oneWayTicks = (roundTripMs / 2 + tickMs - 1) / tickMs;
    return std::min(mostInputDelay, oneWayTicks > 1 ? oneWayTicks - 1 : 0);
}

Rollback::Rollback(Match& shown, int localTeam, std::uint32_t inputDelay, TeamController* local,
                   KeyboardController* keyboard)
    : shown_(shown), settled_(shown), local_(localTeam), delay_(std::min(inputDelay, mostInputDelay)),
      player_(local), keyboard_(keyboard) {
    // The first ticks, before the first command can have been given.
    commands_[local_ - 1].assign(delay_, packCommand({}));
}

bool Rollback::receive(std::uint32_t first, const std::vector<std::uint16_t>& commands) {
    std::vector<std::uint16_t>& remote = commands_[2 - local_];
    // The other side gives commands at most its input delay ahead of the
    // ticks it plays, and plays at most the window past ours: anything
    // further is no command of a game playing this match.
    const std::uint64_t last = std::uint64_t(first) + commands.size();
    if (last > std::uint64_t(localKnown()) + rollbackWindow + mostInputDelay + 1)
        return false;
    if (first > remote.size())
        return true;  // a gap: the next datagram repeats what is missing
    for (std::size_t i = remote.size() - first; i < commands.size(); ++i)
        remote.push_back(commands[i]);
    return true;
}

std::vector<std::uint16_t> Rollback::localCommands(std::uint32_t first, std::size_t most) const {
    const std::vector<std::uint16_t>& own = commands_[local_ - 1];
    if (first >= own.size())
        return {};
    const std::size_t n = std::min(most, own.size() - first);
    return {own.begin() + first, own.begin() + std::ptrdiff_t(first + n)};
}

TeamCommand Rollback::commandFor(int team, std::uint32_t tick) const {
    const std::vector<std::uint16_t>& held = commands_[team - 1];
    if (tick < held.size())
        return unpackCommand(held[tick]);
    // Not come yet: the last one, still held.
    return held.empty() ? TeamCommand{} : unpackCommand(held.back());
}

void Rollback::playTick(Match& m, bool live, bool localIdle) {
    const std::uint32_t tick = m.ticks;
    if (live) {
        // This machine's command for the tick the input delay puts it on.
        const TeamCommand sampled = player_ && !localIdle ? player_->command() : TeamCommand{};
        commands_[local_ - 1].push_back(packCommand(sampled));
    }
    Given teams[2];
    for (int team = 1; team <= 2; ++team)
        teams[team - 1].next = commandFor(team, tick);
    const bool settledTick = &m == &settled_;
    Controls controls{{&teams[0], &teams[1]}, settledTick ? nullptr : (live ? keyboard_ : nullptr),
                      settledTick ? &recorder_ : nullptr};
    m.pendingMs = 0;
    runFrame(m, controls, tickMs);
    if (settledTick) {
        settledEvents_.insert(settledEvents_.end(), m.events.begin(), m.events.end());
        settledHashes_.insert(settledHashes_.end(), m.hashes.begin(), m.hashes.end());
        peerHashes_.insert(peerHashes_.end(), m.hashes.begin(), m.hashes.end());
        return;
    }
    used_.push_back(packCommand(teams[2 - local_].next));
    if (m.ticks > soundedTo_) {
        frameSounds_.insert(frameSounds_.end(), m.sounds.begin(), m.sounds.end());
        soundedTo_ = m.ticks;
    }
}

void Rollback::frame(std::uint32_t elapsedMs, std::uint32_t slowTicks, bool localIdle) {
    frameSounds_.clear();
    const std::vector<std::uint16_t>& remote = commands_[2 - local_];
    const std::uint32_t shownTicks = shown_.ticks;

    // Settle every tick both sides' commands decide, and see whether the
    // shown match guessed any of them wrong.
    const std::uint32_t settleTo = std::min(shownTicks, remoteKnown());
    bool wrong = false;
    for (std::uint32_t t = settled_.ticks; t < settleTo; ++t)
        wrong = wrong || used_[t - settled_.ticks] != remote[t];
    const std::uint32_t settledBefore = settled_.ticks;
    while (settled_.ticks < settleTo)
        playTick(settled_, false, false);
    used_.erase(used_.begin(), used_.begin() + std::ptrdiff_t(settled_.ticks - settledBefore));

    lastRollback_ = 0;
    if (wrong) {
        // Back to the settled match, and the ticks since played again; the
        // camera is this machine's own, whatever was guessed.
        const int camera = shown_.state.camera;
        const bool pressedcam = shown_.state.pressedcam;
        const CameraView view = shown_.camera;
        shown_ = settled_;
        shown_.state.camera = camera;
        shown_.state.pressedcam = pressedcam;
        shown_.camera = view;
        used_.clear();
        while (shown_.ticks < shownTicks)
            playTick(shown_, false, false);
        lastRollback_ = shownTicks - settled_.ticks;
        deepest_ = std::max(deepest_, lastRollback_);
        rolledTicks_ += lastRollback_;
    }

    // The ticks real time asks for, within the window.
    pendingMs_ += elapsedMs;
    std::uint32_t due = pendingMs_ / tickMs;
    pendingMs_ %= tickMs;
    due -= std::min(due, slowTicks);
    due = std::min(due, maxTicksPerFrame);
    for (std::uint32_t i = 0; i < due; ++i) {
        if (shown_.ticks >= remoteKnown() + rollbackWindow) {
            // The other side's commands are too far behind: this machine
            // waits rather than guess further, and the time is lost.
            stalledMs_ += (due - i) * tickMs + pendingMs_;
            pendingMs_ = 0;
            break;
        }
        playTick(shown_, true, localIdle);
    }
    shown_.pendingMs = pendingMs_;
    shown_.sounds = frameSounds_;
}

} // namespace grallow::net
