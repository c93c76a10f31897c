#pragma once
// A network match as one machine sees it: waiting for the other game and
// greeting it, then every frame the commands both ways, the hashes both
// sides compare once a second, and whether the other side is still there.
// The host plays team 1 (Blue) and sets the match up; the joiner plays
// team 2 (Red) on the host's set-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/Connection.h"
#include "net/Rollback.h"

namespace grallow::net {

// The other side silent this long is said on the screen; this long, gone.
inline constexpr std::uint32_t silentMs = 1000;
inline constexpr std::uint32_t lostMs = 5000;

struct NetOptions {
    bool host = true;
    std::string address;  // the joiner's: the host's name or address
    std::uint16_t port = defaultPort;
    std::string version;  // this game's
    // Who plays this machine's team: 0 a person, else 1 + the computer's level.
    int player = 0;
    ReplaySetup setup;  // the host's: the match to play
};

// Why a network match ended.
enum class NetEnd {
    fullTime,    // the match was played to its end
    left,        // this side left it (Main Menu, Quit To Linux, F12)
    abandoned,   // the other side left it
    lost,        // the other side fell silent
    disagree,    // the two games' states parted
    refused,     // the host would not have this game (its version, a full match)
};
const char* netEndName(NetEnd e);

class NetMatch {
public:
    // Opens the port, or starts joining; null with `error` said otherwise.
    static std::unique_ptr<NetMatch> start(const NetOptions& options, std::string& error);

    // While the greeting goes on: true once the match can begin (a player
    // joined the host; the joiner has the host's set-up).  A refusal, or a
    // host that does not answer, ends it: `ended()` and `message()` say why.
    bool greet(std::uint32_t nowMs);
    const ReplaySetup& setup() const { return setup_; }
    int localTeam() const { return options_.host ? 1 : 2; }

    // The match begins on `shown`, fresh from the set-up (and with the
    // local computer's controller already made, which sets its keeper).
    void begin(Match& shown, TeamController* local, KeyboardController* keyboard, std::uint32_t nowMs);
    // One frame: what came, the ticks real time asks for, what goes.
    void frame(std::uint32_t elapsedMs, std::uint32_t nowMs, bool localIdle = false);
    // This side leaves: the other is told (and ends its match too).
    void leave();
    // Whether the other side holds this side's commands for every settled
    // tick: after full time, it may still need the last of them.
    bool peerHasAll() const { return rollback_ && peerAck_ >= rollback_->settled().ticks; }
    // After this side's match is over: hears the other side and repeats
    // this side's commands, without playing on.
    void linger(std::uint32_t nowMs);

    Rollback& rollback() { return *rollback_; }
    const Rollback& rollback() const { return *rollback_; }
    bool begun() const { return rollback_ != nullptr; }
    // The other side has been silent for a second or more.
    bool waiting() const { return waiting_; }
    std::optional<NetEnd> ended() const { return ended_; }
    // What to tell the player about the end (or a refusal), once.
    const std::string& message() const { return message_; }
    // The tick at which the two games parted, after `disagree`.
    std::uint32_t partedAt() const { return partedAt_; }

    // Once a second of real time: "net rtt_ms N rollback_max N stalled_ms N"
    // (with what was sent); empty in between.
    std::string takeSecondLine(std::uint32_t nowMs);
    std::uint32_t roundTripMs() const { return connection_->roundTripMs(peer_); }
    std::uint32_t junkCount() const { return junk_; }

private:
    NetMatch(const NetOptions& options, std::unique_ptr<Connection> connection);
    void take(const Connection::Event& e, std::uint32_t nowMs);
    // The other game is this match's: the greeting is over.
    void playWith(Connection::Peer peer, std::uint32_t nowMs);
    void end(NetEnd why, std::string message);
    void compareHashes();
    void sendCommands(std::uint32_t nowMs);

    NetOptions options_;
    std::unique_ptr<Connection> connection_;
    Connection::Peer peer_ = nullptr;
    ReplaySetup setup_;
    bool ready_ = false;
    std::uint32_t greetStarted_ = 0;
    bool greetTimed_ = false;
    std::unique_ptr<Rollback> rollback_;
    std::optional<NetEnd> ended_;
    std::string message_;
    std::uint32_t partedAt_ = 0;

    // What the other side said of itself in its last commands.
    std::uint32_t peerAck_ = 0;
    std::uint32_t peerTick_ = 0;
    std::uint32_t peerClock_ = 0;
    std::uint32_t peerClockSeenAt_ = 0;
    std::uint32_t lastHeard_ = 0;
    bool waiting_ = false;
    std::uint32_t framesSinceSlow_ = 0;
    std::uint32_t lastSentKnown_ = 0, lastSentAck_ = 0, lastSentAt_ = 0;
    // Hashes of settled ticks, ours and theirs, until both are in.
    std::vector<TickHash> ownHashes_, theirHashes_;
    std::uint32_t junk_ = 0;
    std::uint32_t secondStarted_ = 0;
    std::uint32_t stalledMs_ = 0;
};

} // namespace grallow::net
