/*
 * Takes one side of a match from greeting to end, with what comes from the connection passing
 * through take(). While greet() is called, the joiner's Hello is answered with a Welcome carrying
 * the host's set-up, or with a Refuse. Once greet() returns true, begin() makes the Rollback;
 * until then frame() only polls. After that a frame polls, plays the ticks, sends commands and
 * settled hashes, and compares hashes. Setting ended_ stops the play, and linger() and leave()
 * serve the time around the end.
 */
#include "net/NetMatch.h"

#include <algorithm>

namespace grallow::net {

namespace {

// A host that has not welcomed the joiner this long is not there.
constexpr std::uint32_t greetingMs = 10000;

std::string versionsText(const std::string& theirs, std::uint16_t theirProtocol, const std::string& ours) {
    return "the other game is version " + theirs + " (network " + std::to_string(theirProtocol) +
           "), this one is version " + ours + " (network " + std::to_string(protocolVersion) + ")";
}

// Both must match: two games with the same network protocol but different version texts still
// refuse each other.
bool sameGame(std::uint16_t protocol, const std::string& version, const std::string& ours) {
    return protocol == protocolVersion && version == ours;
}

} // namespace

const char* netEndName(NetEnd e) {
    switch (e) {
    case NetEnd::fullTime: return "full_time";
    case NetEnd::left: return "left";
    case NetEnd::abandoned: return "abandoned";
    case NetEnd::lost: return "lost";
    case NetEnd::disagree: return "disagree";
    case NetEnd::refused: return "refused";
    }
    // Reached only by a value outside the enum, as the switch has a case for each name.
    return "?";
}

NetMatch::NetMatch(const NetOptions& options, std::unique_ptr<Connection> connection)
    : options_(options), connection_(std::move(connection)), setup_(options.setup) {}

std::unique_ptr<NetMatch> NetMatch::start(const NetOptions& options, std::string& error) {
    std::unique_ptr<Connection> c = options.host ? Connection::listen(options.port, error)
                                                 : Connection::join(options.address, options.port, error);
    if (!c)
        return nullptr;
    return std::unique_ptr<NetMatch>(new NetMatch(options, std::move(c)));
}

// The first reason stands: a closed connection after a Refuse, or leave() after a loss, changes
// neither ended_ nor message_.
void NetMatch::end(NetEnd why, std::string message) {
    if (ended_)
        return;
    ended_ = why;
    message_ = std::move(message);
}

bool NetMatch::greet(std::uint32_t nowMs) {
    // A flag marks the start because 0 is a possible clock value. The wait is counted from the
    // first call, not from when the connection was made.
    if (!greetTimed_) {
        greetTimed_ = true;
        greetStarted_ = nowMs;
    }
    for (const Connection::Event& e : connection_->poll())
        take(e, nowMs);
    // Only the joiner gives up; a host waits for a player as long as greet() is called.
    if (!options_.host && !ready_ && !ended_ && nowMs - greetStarted_ >= greetingMs)
        end(NetEnd::lost, "No game answered at " + options_.address + ":" + std::to_string(options_.port));
    // Both are asked because one poll can bring the greeting and then the loss of the same player.
    return ready_ && !ended_;
}

void NetMatch::playWith(Connection::Peer peer, std::uint32_t nowMs) {
    peer_ = peer;
    connection_->playWith(peer_);
    ready_ = true;
    lastHeard_ = nowMs;
}

void NetMatch::take(const Connection::Event& e, std::uint32_t nowMs) {
    using Kind = Connection::Event::Kind;
    if (e.kind == Kind::arrived) {
        // The joiner's side: the host is there; say who we are.
        if (!options_.host)
            connection_->send(e.peer, Hello{protocolVersion, options_.version, std::uint8_t(options_.player)}, true);
        return;
    }
    // This comes before the checks for gone and junk, so a third game that disconnects or sends
    // nonsense neither ends the match nor adds to junk_.
    if (options_.host && peer_ && e.peer != peer_) {
        // Another game knocking while the match has its player.
        if (e.kind == Kind::message && std::holds_alternative<Hello>(e.message)) {
            connection_->send(e.peer, Refuse{protocolVersion, options_.version, Refuse::Why::full}, true);
            connection_->dismiss(e.peer);
        }
        return;
    }
    // A host without a player takes neither branch and goes on waiting, for example when a game it
    // refused has left.
    if (e.kind == Kind::gone) {
        if (!options_.host && !ready_)
            end(NetEnd::refused, "The host at " + options_.address + " closed the connection");
        else if (peer_)
            end(NetEnd::lost, "Connection lost");
        return;
    }
    // Junk does not renew lastHeard_, so a side that sends nothing readable still counts as
    // silent.
    if (e.kind == Kind::junk) {
        ++junk_;
        return;
    }
    const Message& m = e.message;
    if (const Hello* h = std::get_if<Hello>(&m)) {
        // A second Hello from the accepted player is dropped here, so the set-up cannot change
        // after it was sent.
        if (!options_.host || peer_)
            return;
        if (!sameGame(h->protocol, h->version, options_.version)) {
            // Told on both sides; the host goes on waiting for a game like its own.
            message_ = "A game tried to join, but " + versionsText(h->version, h->protocol, options_.version);
            connection_->send(e.peer, Refuse{protocolVersion, options_.version, Refuse::Why::otherVersion}, true);
            connection_->dismiss(e.peer);
            return;
        }
        // The joiner says who plays team 2. This must be stored before the Welcome is sent, or the
        // two sides would play different set-ups.
        setup_.computer[1] = h->player;
        playWith(e.peer, nowMs);
        connection_->send(peer_, Welcome{protocolVersion, options_.version, setup_}, true);
        connection_->flush();
        return;
    }
    if (const Welcome* w = std::get_if<Welcome>(&m)) {
        if (options_.host || ready_)
            return;
        if (!sameGame(w->protocol, w->version, options_.version)) {
            end(NetEnd::refused, "Cannot join: " + versionsText(w->version, w->protocol, options_.version));
            return;
        }
        setup_ = w->setup;
        playWith(e.peer, nowMs);
        return;
    }
    if (const Refuse* r = std::get_if<Refuse>(&m)) {
        if (options_.host || ready_)
            return;
        end(NetEnd::refused, r->why == Refuse::Why::full
                                 ? std::string("Cannot join: the match is full")
                                 : "Cannot join: " + versionsText(r->version, r->protocol, options_.version));
        return;
    }
    // What follows belongs to the match and counts only from the accepted player; each such
    // message, not just commands, renews lastHeard_.
    if (e.peer != peer_ || !ready_)
        return;
    lastHeard_ = nowMs;
    if (const Commands* c = std::get_if<Commands>(&m)) {
        // Commands that come before begin() count as junk, but are not lost: without an
        // acknowledgement the other side repeats them.
        if (!rollback_ || !rollback_->receive(c->firstTick, c->commands)) {
            ++junk_;
            return;
        }
        // The acknowledgement never goes back and never passes what this side has made. With
        // peerAck_ 120 and 130 commands known, a late ack of 118 leaves 120, and an ack of 500
        // gives 130.
        peerAck_ = std::max(peerAck_, std::min(c->ack, rollback_->localKnown()));
        peerTick_ = c->senderTick;
        peerClock_ = c->clock;
        peerClockSeenAt_ = nowMs;
    } else if (const HashAt* h = std::get_if<HashAt>(&m)) {
        // The cap keeps a side that floods hashes from filling memory; further ones are dropped
        // until some are matched or aged out.
        if (theirHashes_.size() < 64)
            theirHashes_.push_back({h->tick, h->hash});
    } else if (const Bye* b = std::get_if<Bye>(&m)) {
        if (b->why == Bye::Why::disagree) {
            partedAt_ = b->tick;
            end(NetEnd::disagree, "The two games no longer agree (tick " + std::to_string(b->tick) + ")");
        } else {
            end(NetEnd::abandoned, "The other player left the match");
        }
    }
}

// Needs the peer that greet() found. The input delay is chosen once, from the round trip at this
// moment, and lastHeard_ starts afresh so that time spent preparing the match is not taken for
// silence.
void NetMatch::begin(Match& shown, TeamController* local, KeyboardController* keyboard, std::uint32_t nowMs) {
    const std::uint32_t delay = inputDelayFor(connection_->roundTripMs(peer_));
    rollback_ = std::make_unique<Rollback>(shown, localTeam(), delay, local, keyboard);
    lastHeard_ = secondStarted_ = nowMs;
}

// Pairs hashes by tick, since either side may settle a tick first. An equal pair leaves both
// lists, an unpaired one waits, and the first difference ends the match.
void NetMatch::compareHashes() {
    for (auto own = ownHashes_.begin(); own != ownHashes_.end();) {
        const auto theirs = std::find_if(theirHashes_.begin(), theirHashes_.end(),
                                         [&](const TickHash& t) { return t.tick == own->tick; });
        if (theirs == theirHashes_.end()) {
            ++own;
            continue;
        }
        if (theirs->hash != own->hash) {
            partedAt_ = own->tick;
            connection_->send(peer_, Bye{Bye::Why::disagree, own->tick}, true);
            connection_->flush();
            end(NetEnd::disagree, "The two games no longer agree (tick " + std::to_string(own->tick) + ")");
            return;
        }
        theirHashes_.erase(theirs);
        own = ownHashes_.erase(own);
    }
    // Hashes the other side never answers are not kept for ever.
    if (ownHashes_.size() > 64)
        ownHashes_.erase(ownHashes_.begin());
    // Drops their hashes more than 4032 ticks older than our oldest, whose partner is gone. With
    // our oldest at 10000, tick 5000 goes (9032 is less) and tick 6000 stays (10032 is not).
    std::erase_if(theirHashes_, [&](const TickHash& t) {
        return !ownHashes_.empty() && t.tick < ownHashes_.front().tick && t.tick + 64 * 63 < ownHashes_.front().tick;
    });
}

// Polling comes first so that the ticks played here use the newest commands and a goodbye stops
// the frame before it plays.
void NetMatch::frame(std::uint32_t elapsedMs, std::uint32_t nowMs, bool localIdle) {
    for (const Connection::Event& e : connection_->poll())
        take(e, nowMs);
    if (ended_ || !rollback_)
        return;
    const std::uint32_t silent = nowMs - lastHeard_;
    waiting_ = silent >= silentMs;
    if (silent >= lostMs) {
        end(NetEnd::lost, "Connection lost");
        return;
    }

    // A machine ahead of the other slows a little, a tick in four frames at
    // most, until the two are level.
    std::uint32_t slow = 0;
    ++framesSinceSlow_;
    if (peerClockSeenAt_) {
        // The tick they reported was already half a round trip old on arrival. Seen 20 ms ago with
        // a round trip of 80 ms, it is 60 ms old, so 60 / tickMs whole ticks are added.
        const std::uint32_t sinceMs = nowMs - peerClockSeenAt_ + connection_->roundTripMs(peer_) / 2;
        const std::uint64_t theirs = std::uint64_t(peerTick_) + sinceMs / tickMs;
        // Two ticks of lead are tolerated: with theirs at 603, being at 605 slows nothing, and 606
        // does.
        if (rollback_->shown().ticks > theirs + 2 && framesSinceSlow_ >= 4) {
            slow = 1;
            framesSinceSlow_ = 0;
        }
    }
    rollback_->frame(elapsedMs, slow, localIdle);
    sendCommands(nowMs);
    for (const TickHash& h : rollback_->takeSettledHashesForPeer()) {
        // Sent reliably because each hash goes out once; a lost one would leave its tick
        // uncompared.
        connection_->send(peer_, HashAt{h.tick, h.hash}, true);
        ownHashes_.push_back(h);
    }
    compareHashes();
    connection_->flush();
    stalledMs_ += rollback_->takeStalledMs();
}

// Neither plays ticks nor measures silence, so the caller must decide when to stop, for instance
// once peerHasAll() is true.
void NetMatch::linger(std::uint32_t nowMs) {
    for (const Connection::Event& e : connection_->poll())
        take(e, nowMs);
    if (!ended_ && rollback_) {
        sendCommands(nowMs);
        connection_->flush();
    }
}

// Each datagram starts at the first command not yet acknowledged, so a later one repairs a loss.
// With peerAck_ 100 and 106 commands known, ticks 100 to 105 go, up to mostCommandsPerMessage.
void NetMatch::sendCommands(std::uint32_t nowMs) {
    Commands c;
    c.firstTick = peerAck_;
    c.commands = rollback_->localCommands(peerAck_, mostCommandsPerMessage);
    if (c.commands.empty() && rollback_->localKnown() > 0) {
        // Nothing new: the last one again, so the other side hears us.
        c.firstTick = rollback_->localKnown() - 1;
        c.commands = rollback_->localCommands(c.firstTick, 1);
    }
    c.ack = rollback_->remoteKnown();
    c.senderTick = rollback_->shown().ticks;
    c.clock = nowMs;
    c.echoClock = peerClock_;
    // Capped to fit 16 bits: an age of 70000 ms is sent as 65535, where a bare cast would give
    // 4464.
    c.echoAgeMs = std::uint16_t(std::min<std::uint32_t>(nowMs - peerClockSeenAt_, 65535));
    // A datagram for every new command, and a word every 50 ms meanwhile
    // (a frame faster than a tick has nothing new to say).
    const bool fresh = rollback_->localKnown() != lastSentKnown_ || c.ack != lastSentAck_;
    // Before the first local command there is nothing to send, not even an acknowledgement.
    if (!c.commands.empty() && (fresh || nowMs - lastSentAt_ >= 50)) {
        connection_->send(peer_, c, false);
        lastSentKnown_ = rollback_->localKnown();
        lastSentAck_ = c.ack;
        lastSentAt_ = nowMs;
    }
}

// Before begin() there is no settled tick, so the goodbye carries 0. If the match has already
// ended, nothing is sent and the earlier reason is kept.
void NetMatch::leave() {
    if (peer_ && !ended_) {
        connection_->send(peer_, Bye{Bye::Why::left, rollback_ ? rollback_->settled().ticks : 0}, true);
        connection_->flush();
    }
    end(NetEnd::left, "");
}

std::string NetMatch::takeSecondLine(std::uint32_t nowMs) {
    if (!rollback_ || nowMs - secondStarted_ < 1000)
        return {};
    // Counted from this call, not from the full second: a line taken at 1016 ms puts the next at
    // 2016 ms or later. Stalled time and sent bytes start again with each line, while the refused
    // count runs on for the whole match.
    secondStarted_ = nowMs;
    const std::string line = "net rtt_ms " + std::to_string(roundTripMs()) + " rollback_max " +
                             std::to_string(rollback_->takeDeepestRollback()) + " stalled_ms " +
                             std::to_string(stalledMs_) + " input_delay " + std::to_string(rollback_->inputDelay()) +
                             " sent_bytes " + std::to_string(connection_->takeSentBytes()) + " refused " +
                             std::to_string(junk_) + " held " + std::to_string(rollback_->remoteKnown()) + " acked " +
                             std::to_string(peerAck_) + " tick " + std::to_string(rollback_->shown().ticks);
    stalledMs_ = 0;
    return line;
}

} // namespace grallow::net
