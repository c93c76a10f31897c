/*
 * Reduces a match to one 64-bit number, so that two runs can be compared tick by tick, and prints
 * such numbers among the match's events. A single Hasher is passed through the helpers, each
 * feeding it one part of the state. The result depends on the order of the values as well as on
 * the values, so adding, dropping or moving one changes the hashes.
 */
#include "match/StateHash.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>

#include "match/Match.h"
#include "match/MatchStateFields.h"

namespace grallow {

using namespace irr;

namespace {

// FNV-1a over the bytes of each value in turn; floats by their bits, so
// that a difference in the last place shows.
class Hasher {
public:
    template <typename T>
    void add(const T& value) {
        // Structs are kept out because their padding bytes may differ between equal values.
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        unsigned char bytes[sizeof(T)];
        // Raw bytes tell 0.0 from -0.0, though the two compare equal, and follow the machine's
        // byte order.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 0x100000001b3ull;
        }
    }
    void add(const core::vector3df& v) {
        add(v.X);
        add(v.Y);
        add(v.Z);
    }
    template <typename T>
    void add(const std::optional<T>& value) {
        // The flag goes in first, so an empty optional differs from one that holds zero.
        add(value.has_value());
        if (value)
            add(*value);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addPlayer(Hasher& h, const Player& p) {
    h.add(p.getPosition());
    h.add(p.getRotation());
    h.add(p.facingangle);
    h.add(p.hasball);
    h.add(p.getSpeed());
    h.add(p.getHeight());
    h.add(p.getWeight());
    h.add(p.getAnimationSpeed());
    h.add(p.getLoopStart());
    h.add(p.getLoopEnd());
}

void addFlight(Hasher& h, const BallFlight& f) {
    h.add(f.kind);
    h.add(f.start);
    h.add(f.from);
    h.add(f.middle);
    h.add(f.to);
    h.add(f.duration);
    h.add(f.speed);
}

void addSlide(Hasher& h, const SlideState& s) {
    h.add(s.slider);
    h.add(s.heading);
    h.add(s.fromBehind);
    h.add(s.blind);
    h.add(s.endsAt);
    h.add(s.downUntil);
    h.add(s.recoverUntil);
}

void addKeeper(Hasher& h, const KeeperState& k) {
    h.add(k.downUntil);
    h.add(k.inHands);
    h.add(k.inHandsSince);
    h.add(k.placed);
    h.add(k.keeper);
    h.add(k.kickedFrom);
    h.add(k.rushWithin);
}

void addStats(Hasher& h, const MatchStats& s) {
    for (const TeamStats& t : s.teams) {
        h.add(t.shots);
        h.add(t.onTarget);
        h.add(t.passesTried);
        h.add(t.passesCompleted);
        h.add(t.tacklesWon);
        h.add(t.corners);
        h.add(t.heldTicks);
    }
    h.add(s.passPending);
}

} // namespace

// Commands, pending real time, the previous snapshot and the queued events and sounds are left
// out, so matches differing only in those hash alike.
std::uint64_t stateHash(const Match& m) {
    Hasher h;
    // The field list only reads through what it is given.
    // The camera only shows the match: whoever watches may change it
    // without changing what happens next.
    for (const StateField& f : matchStateFields(const_cast<MatchState&>(m.state)))
        if (std::strcmp(f.name, "camera") != 0 && std::strcmp(f.name, "pressedcam") != 0)
            std::visit([&](auto* p) { h.add(*p); }, f.ref);
    h.add(m.mode);
    h.add(m.ground);
    h.add(m.pn);
    // Stops at pn: array slots beyond the squad do not count.
    for (int i = 0; i < m.pn; ++i)
        for (const TeamState& t : m.state.teams)
            addPlayer(h, t.players[i]);
    h.add(m.ball.position);
    h.add(m.ball.flying);
    // A finished flight's data stays in the ball after land(), so it is hashed only while flying.
    if (m.ball.flying)
        addFlight(h, m.ball.flight);
    h.add(m.rules);
    h.add(m.ticks);
    for (const TeamState& t : m.state.teams) {
        addSlide(h, t.slide);
        addKeeper(h, t.keeper);
    }
    h.add(m.ballPathStart);
    h.add(m.length);
    h.add(m.period);
    h.add(m.firstKickOff);
    h.add(m.restUntil);
    addStats(h, m.stats);
    return h.value();
}

std::string hashText(std::uint64_t hash) {
    // Sixteen hex digits, zero-padded, and the terminating null.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

// Merges the two lists in one pass, which needs both in rising tick order. An event goes before
// the hash of its own tick: events at 5, 60 and 70 with a hash at 60 give event 5, event 60, hash
// 60, event 70.
std::vector<std::string> tickLines(const std::vector<MatchEvent>& events, const std::vector<TickHash>& hashes) {
    std::vector<std::string> lines;
    std::size_t e = 0;
    for (const TickHash& h : hashes) {
        for (; e < events.size() && events[e].tick <= h.tick; ++e)
            lines.push_back(eventLine(events[e]));
        lines.push_back(hashLine(h));
    }
    // Events later than the last hash, or all of them when there are no hashes, still get their
    // lines.
    for (; e < events.size(); ++e)
        lines.push_back(eventLine(events[e]));
    return lines;
}

std::string hashLine(const TickHash& h) { return "hash tick " + std::to_string(h.tick) + " " + hashText(h.hash); }

} // namespace grallow
