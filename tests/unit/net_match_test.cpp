// Two network matches in one process over loopback: the greeting, a few
// seconds of play that both settle alike, and the ways a match ends or is
// refused.  Every loop is bounded in count and time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "match/StateHash.h"
#include "net/NetMatch.h"
#include "shell/MatchSetup.h"

using namespace grallow;
using namespace grallow::net;

namespace {

using Clock = std::chrono::steady_clock;

// Draws from 30000 to 49999: a dice value of 41234 gives 30000 + 1234 = 31234. The generator is
// static, so it is seeded once and later fixtures in the same process go on along one sequence.
std::uint16_t freePort() {
    static std::mt19937 dice(std::random_device{}());
    return std::uint16_t(30000 + dice() % 20000);
}

struct Side {
    std::unique_ptr<NetMatch> net;
    Match match;
    IdleController idle;
};

// The one clock of these tests, in whole milliseconds. It is steady, so a change of the system
// time cannot make a difference of two readings wrap below zero.
std::uint32_t msSince(Clock::time_point start) {
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class NetMatchPair : public ::testing::Test {
protected:
    // Set when the fixture is built, so the 5000 and 9000 ms limits below count from there and not
    // from the start of their own loops.
    Clock::time_point start = Clock::now();
    // Shared by hostOptions() and joinOptions(), which is how the two sides meet. GoogleTest
    // builds a new fixture for each test, so each draws its own port.
    std::uint16_t port = freePort();

    NetOptions hostOptions() {
        NetOptions o;
        o.host = true;
        o.port = port;
        o.version = "1.0.0";
        // Only the host's options carry a chosen set-up. The joiner's stay at their defaults, so
        // finding the two equal after the greeting shows that it was sent across.
        o.setup.mode = STREET;
        o.setup.ground = 7;
        o.setup.length = MatchLength::three;
        return o;
    }
    NetOptions joinOptions(const std::string& version = "1.0.0") {
        NetOptions o;
        o.host = false;
        o.address = "127.0.0.1";
        o.port = port;
        o.version = version;
        return o;
    }
    // Fails softly, because a fatal ASSERT cannot stand in a function that returns a value.
    // Callers therefore assert on the pointer before they use it.
    std::unique_ptr<NetMatch> open(const NetOptions& o) {
        std::string error;
        std::unique_ptr<NetMatch> n = NetMatch::start(o, error);
        EXPECT_TRUE(n) << error;
        return n;
    }
    // Greets on both until `done` or five seconds.
    template <typename Done>
    void greetUntil(NetMatch& a, NetMatch& b, Done done) {
        // Returns nothing about which condition stopped it, so the caller has to assert the
        // outcome. `done` is asked before each round, and the 5 ms sleep leaves time for datagrams
        // to travel.
        for (int i = 0; i < 1000 && msSince(start) < 5000 && !done(); ++i) {
            a.greet(msSince(start));
            b.greet(msSince(start));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Call this only after the greeting: the match is built from net->setup(), which on the joiner
    // is then the host's. The match is fully set up before the net side takes it.
    void begin(Side& s) {
        const ReplaySetup& setup = s.net->setup();
        setUpMatch(s.match, setup.mode, setup.ground, setup.rules);
        applySetup(s.match, setup);
        s.net->begin(s.match, &s.idle, nullptr, msSince(start));
    }
};

TEST_F(NetMatchPair, BothSettleTheSameMatchAndALeaverEndsItOnBoth) {
    Side host, join;
    host.net = open(hostOptions());
    join.net = open(joinOptions());
    ASSERT_TRUE(host.net && join.net);
    // The condition greets too. Because && stops at the first false, the joiner is greeted from
    // here only once the host reports it is ready; greetUntil() serves both in every round anyway.
    greetUntil(*host.net, *join.net, [&] { return host.net->greet(msSince(start)) && join.net->greet(msSince(start)); });
    ASSERT_FALSE(join.net->ended()) << join.net->message();
    EXPECT_EQ(join.net->setup(), host.net->setup()) << "the joiner plays the host's set-up";
    EXPECT_EQ(join.net->localTeam(), 2);
    begin(host);
    begin(join);
    std::uint32_t last = msSince(start);
    // Only the joiner's settled ticks are watched, with nine seconds from the fixture's start as
    // the way out if play never gets that far.
    while (msSince(start) < 9000 && join.net->rollback().settled().ticks < 120) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        // One reading serves both sides, so they are given the same elapsed time and play at the
        // same pace.
        const std::uint32_t now = msSince(start);
        host.net->frame(now - last, now);
        join.net->frame(now - last, now);
        last = now;
    }
    // The smaller count holds the host to 120 ticks as well, which the loop did not wait for.
    const std::uint32_t common = std::min(host.net->rollback().settled().ticks, join.net->rollback().settled().ticks);
    ASSERT_GE(common, 120u);
    const std::vector<TickHash> a = host.net->rollback().takeSettledHashes(), b = join.net->rollback().takeSettledHashes();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front().hash, b.front().hash);

    host.net->leave();
    // Only the joiner gets frames now, for at most 400 rounds of 5 ms, about two seconds.
    for (int i = 0; i < 400 && !join.net->ended(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        join.net->frame(5, msSince(start));
    }
    ASSERT_TRUE(join.net->ended());
    // One departure has two names: the side that stays sees the match abandoned, the side that
    // called leave() has left.
    EXPECT_EQ(*join.net->ended(), NetEnd::abandoned);
    EXPECT_EQ(*host.net->ended(), NetEnd::left);
}

TEST_F(NetMatchPair, AnotherVersionIsRefusedNamingBoth) {
    std::unique_ptr<NetMatch> host = open(hostOptions());
    std::unique_ptr<NetMatch> other = open(joinOptions("0.9"));
    ASSERT_TRUE(host && other);
    // Waits on the joiner alone, as the host is not meant to end here.
    greetUntil(*host, *other, [&] { return other->ended().has_value(); });
    ASSERT_TRUE(other->ended());
    EXPECT_EQ(*other->ended(), NetEnd::refused);
    EXPECT_NE(other->message().find("version 1.0.0"), std::string::npos) << other->message();
    EXPECT_NE(other->message().find("version 0.9"), std::string::npos) << other->message();
    // The host goes on waiting, and says who knocked.
    EXPECT_FALSE(host->ended());
    EXPECT_NE(host->message().find("0.9"), std::string::npos) << host->message();
}

TEST_F(NetMatchPair, NobodyAtTheAddressEndsTheJoiningWithAMessage) {
    std::unique_ptr<NetMatch> lonely = open(joinOptions());
    ASSERT_TRUE(lonely);
    // The greeting gives up after ten seconds of its own clock.
    lonely->greet(0);
    // The time is passed in by hand, one millisecond past the limit, so the test need not really
    // wait.
    lonely->greet(10001);
    ASSERT_TRUE(lonely->ended());
    EXPECT_NE(lonely->message().find("No game answered at 127.0.0.1"), std::string::npos) << lonely->message();
}

TEST(NetAddress, HostAndPortAreCheckedBeforeAnythingIsSent) {
    const struct {
        const char* text;
        bool good;
        const char* host;
        // Read for good rows only; an address without a port is expected to give defaultPort.
        // 65536 is the first value that no longer fits 16 bits.
        std::uint16_t port;
    } cases[] = {
        {"192.168.1.20", true, "192.168.1.20", defaultPort}, {"friend.example.net:29461", true, "friend.example.net", 29461},
        {"", false, "", 0},          {":29460", false, "", 0},         {"host:0", false, "", 0},
        {"host:65536", false, "", 0}, {"host:12a", false, "", 0},       {"a b", false, "", 0},
        {"host;rm", false, "", 0},    {"host:", false, "", 0},
    };
    for (const auto& c : cases) {
        std::string host;
        std::uint16_t port = 0;
        EXPECT_EQ(splitAddress(c.text, host, port), c.good) << c.text;
        if (c.good) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

} // namespace
