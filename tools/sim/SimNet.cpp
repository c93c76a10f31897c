// The simulator's network matches, in real time over real sockets:
//   net host PORT             this side hosts the match set up so far (its
//                             team 1 already given to the computer, or a
//                             replay's team 1) and waits for a player
//   net join HOST[:PORT] [LEVEL | replay FILE]  joins one; its team 2 is
//                             the computer's at LEVEL, FILE's team 2, or
//                             stands still
//   netversion TEXT           the game's version this side says it is
//   netplay MS                plays until MS more of settled match time have
//                             passed, the match is over or it ends otherwise
// With events on, the settled match's events and hashes are printed, and
// once a second "net rtt_ms ... rollback_max ... stalled_ms ...", and at
// the end "net_end REASON".  Afterwards the match is the settled one.
#include <chrono>
#include <thread>

#include "ScriptWords.h"
#include "Simulator.h"
#include "match/StateHash.h"
#include "replay/ReplayFiles.h"
#include "rules/Halves.h"

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

grallow::u32 msSince(Clock::time_point start) {
    return grallow::u32(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Waiting for the other side is bounded: a test never hangs on it.
constexpr grallow::u32 mostGreetingMs = 60000;

// A recorded team's commands as this side's player: the command a live
// tick samples is for the tick the input delay puts it on.
class RecordedTeam : public grallow::TeamController {
public:
    RecordedTeam(const grallow::Replay& r, const grallow::Match& m, int team, const grallow::net::NetMatch& n)
        : replay_(r), match_(m), index_(std::size_t(team - 1)), net_(n) {}
    grallow::TeamCommand command() override {
        const std::size_t tick = match_.ticks + net_.rollback().inputDelay();
        return tick < replay_.ticks.size() ? grallow::unpackTick(replay_.ticks[tick])[index_] : grallow::TeamCommand{};
    }

private:
    const grallow::Replay& replay_;
    const grallow::Match& match_;
    std::size_t index_;
    const grallow::net::NetMatch& net_;
};

} // namespace

void Simulator::net(const std::vector<std::string>& words) {
    needWords(words, 3, 5);
    if (net_)
        throw ScriptError("one network match a script");
    if (inMenus_ || (match_ && match_->ticks > 0))
        throw ScriptError("'net' must come before the match's first tick");
    grallow::net::NetOptions o;
    o.version = netVersion_;
    netStart_ = Clock::now();
    if (words[1] == "host") {
        needWords(words, 3, 3);
        o.host = true;
        o.port = std::uint16_t(whole(words[2], 1, 65535));
        grallow::ShownMatch& m = match();
        const bool computer = dynamic_cast<grallow::cpu::CpuController*>(computers_[0].get()) != nullptr;
        o.player = computer ? 1 + int(levels_[0]) : 0;
        o.setup = {m.mode, m.ground, m.rules, {o.player, 0}, m.length, std::uint32_t(seed_), m.firstKickOff};
        if (replay_)
            o.setup = replay_->setup;
    } else if (words[1] == "join") {
        if (match_)
            throw ScriptError("the joiner's match is the host's: 'net join' comes first");
        o.host = false;
        std::string host;
        if (!grallow::net::splitAddress(words[2], host, o.port))
            throw ScriptError("net join takes HOST or HOST:PORT, not '" + words[2] + "'");
        o.address = host;
        if (words.size() == 5 && words[3] == "replay") {
            grallow::ReplayFileRead read = grallow::readReplayFile(words[4]);
            if (!read.replay)
                throw ScriptError(read.error);
            replay_ = std::make_unique<grallow::Replay>(std::move(*read.replay));
            o.player = replay_->setup.computer[1];
        } else if (words.size() == 4) {
            const std::optional<grallow::cpu::Level> level = grallow::cpu::levelNamed(words[3]);
            if (!level)
                throw ScriptError("net join ... takes easy, normal or hard, not '" + words[3] + "'");
            levels_[1] = *level;
            o.player = 1 + int(*level);
        }
    } else {
        throw ScriptError("net takes host or join");
    }
    std::string error;
    net_ = grallow::net::NetMatch::start(o, error);
    if (!net_)
        throw ScriptError("net: " + error);
    std::string told;
    while (!net_->greet(msSince(netStart_))) {
        if (net_->message() != told && !net_->ended()) {
            told = net_->message();
            out_ << "net_refused " << told << "\n";
        }
        if (net_->ended()) {
            out_ << "net_end " << grallow::net::netEndName(*net_->ended()) << " " << net_->message() << "\n";
            throw ScriptError("net: " + net_->message());
        }
        if (msSince(netStart_) > mostGreetingMs)
            throw ScriptError("net: nobody came in " + std::to_string(mostGreetingMs / 1000) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const grallow::ReplaySetup& s = net_->setup();
    if (o.host) {
        // The joiner's team keeps goal as its player does.
        grallow::applySetup(match(), s);
    } else {
        grallow::ShownMatch& m = matchFrom(s);
        if (o.player && !replay_)
            computers_[1] = std::make_unique<grallow::cpu::CpuController>(m, 2, seed_ + 1,
                                                                          grallow::cpu::settingsOf(levels_[1]));
    }
    // A replay's team plays this side, and its hashes check the match.
    if (replay_) {
        computers_[net_->localTeam() - 1] =
            std::make_unique<RecordedTeam>(*replay_, match(), net_->localTeam(), *net_);
        if (!feed_)
            feed_ = std::make_unique<grallow::ReplayFeed>(*replay_, match());
    }
    const int team = net_->localTeam();
    net_->begin(match(), computers_[team - 1].get(), nullptr, msSince(netStart_));
    if (printEvents_)
        out_ << "net_start team " << team << " input_delay " << net_->rollback().inputDelay() << "\n";
}

void Simulator::netPlay(const std::vector<std::string>& words) {
    needWords(words, 2, 2);
    if (!net_)
        throw ScriptError("netplay needs a network match ('net host' or 'net join')");
    const grallow::u32 ms = grallow::u32(whole(words[1], 0, 100000000));
    grallow::net::NetMatch& n = *net_;
    grallow::net::Rollback& r = n.rollback();
    const grallow::u32 until = r.settled().ticks + ms / grallow::tickMs;
    grallow::u32 last = msSince(netStart_);
    while (!n.ended() && r.settled().ticks < until && !grallow::matchOver(r.settled())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        const grallow::u32 now = msSince(netStart_);
        n.frame(now - last, now);
        last = now;
        const std::vector<grallow::TickHash> hashes = r.takeSettledHashes();
        for (const std::string& line : grallow::tickLines(r.takeSettledEvents(), hashes))
            if (printEvents_)
                out_ << line << "\n";
        checkReplay(hashes);
        const std::string second = n.takeSecondLine(now);
        if (printEvents_ && !second.empty())
            out_ << second << "\n";
    }
    // The other side may still need this side's last commands.
    const grallow::u32 from = msSince(netStart_);
    while (!n.ended() && !n.peerHasAll() && msSince(netStart_) - from < 3000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        n.linger(msSince(netStart_));
    }
    const std::optional<grallow::net::NetEnd> end = n.ended();
    const bool over = grallow::matchOver(r.settled());
    if (printEvents_ && (end || over))
        out_ << "net_end " << grallow::net::netEndName(end ? *end : grallow::net::NetEnd::fullTime)
             << (n.message().empty() ? "" : " " + n.message()) << "\n";
    static_cast<grallow::Match&>(*match_) = r.settled();
    if (recorder_) {
        recorder_->replay.ticks = r.recorder().replay.ticks;
        recorder_->replay.hashes = r.recorder().replay.hashes;
    }
}

} // namespace sim
