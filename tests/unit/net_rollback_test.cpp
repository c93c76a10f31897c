// Two machines, each running the whole match and playing one team, over a
// link that delays, drops and reorders: both settle the same match, tick
// for tick and hash for hash, and it is the match their commands replay.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>

#include "cpu/CpuPlayer.h"
#include "match/StateHash.h"
#include "net/Rollback.h"
#include "replay/ReplayFeed.h"
#include "shell/MatchFrame.h"
#include "shell/MatchSetup.h"

using namespace grallow;

namespace {

struct LinkCase {
    const char* name;
    unsigned delayMs, jitterMs, dropPercent, reorderPercent;
};

// One machine: its match, its computer and its rollback.
struct Machine {
    Match match;
    std::unique_ptr<cpu::CpuController> computer;
    std::unique_ptr<net::Rollback> rollback;
    std::vector<MatchEvent> events;
    std::vector<TickHash> hashes;
    std::uint32_t acked = 0;  // the other side's commands it holds, as last told
};

ReplaySetup netSetup(gamemode mode) {
    ReplaySetup s;
    s.mode = mode;
    s.ground = mode == STREET ? 7 : 2;
    s.rules = Rules::full;
    s.computer[0] = 3;  // hard
    s.computer[1] = 1;  // easy
    s.length = MatchLength::three;
    s.seed = 5;
    return s;
}

void setUp(Machine& m, const ReplaySetup& s, int team, std::uint32_t delay) {
    setUpMatch(m.match, s.mode, s.ground, s.rules);
    applySetup(m.match, s);
    m.computer = std::make_unique<cpu::CpuController>(m.match, team, s.seed + team,
                                                      cpu::settingsOf(cpu::Level(s.computer[team - 1] - 1)));
    m.rollback = std::make_unique<net::Rollback>(m.match, team, delay, m.computer.get(), nullptr);
}

// A datagram in flight: commands from `first` on, and when it lands.
struct InFlight {
    std::uint32_t at;
    std::uint32_t first;
    std::vector<std::uint16_t> commands;
};

class NetRollback : public ::testing::TestWithParam<LinkCase> {};

TEST_P(NetRollback, BothMachinesSettleTheSameMatchAsItsReplay) {
    const LinkCase c = GetParam();
    const ReplaySetup setup = netSetup(c.delayMs >= 100 ? STREET : CLASSIC);
    const std::uint32_t delay = net::inputDelayFor(2 * c.delayMs);
    Machine machines[2];
    setUp(machines[0], setup, 1, delay);
    setUp(machines[1], setup, 2, delay);
    std::mt19937 dice(c.delayMs * 7 + c.dropPercent);
    std::deque<InFlight> toward[2];  // toward machine 0 and 1
    std::uint32_t deepest = 0, stalledMs = 0;

    // Three minutes a half, both halves and the break: frames of 10 to 22 ms.
    std::uint32_t now = 0;
    while (now < 420000 && machines[0].rollback->settled().period != Period::fullTime) {
        const std::uint32_t frameMs = 10 + dice() % 13;
        now += frameMs;
        for (int i = 0; i < 2; ++i) {
            Machine& me = machines[i];
            Machine& other = machines[1 - i];
            // What has landed, in the order it lands.
            std::deque<InFlight>& inbox = toward[i];
            for (auto it = inbox.begin(); it != inbox.end();) {
                if (it->at <= now) {
                    ASSERT_TRUE(me.rollback->receive(it->first, it->commands));
                    it = inbox.erase(it);
                } else {
                    ++it;
                }
            }
            me.rollback->frame(frameMs);
            deepest = std::max(deepest, me.rollback->lastRollback());
            stalledMs += me.rollback->takeStalledMs();
            for (const MatchEvent& e : me.rollback->takeSettledEvents())
                me.events.push_back(e);
            for (const TickHash& h : me.rollback->takeSettledHashes())
                me.hashes.push_back(h);
            // Everything the other side has not said it holds, every frame.
            me.acked = me.rollback->remoteKnown();
            const std::uint32_t from = other.acked;
            std::vector<std::uint16_t> sent = me.rollback->localCommands(from, 64);
            if (sent.empty() || dice() % 100 < c.dropPercent)
                continue;
            std::uint32_t lands = now + c.delayMs + (c.jitterMs ? dice() % (2 * c.jitterMs + 1) : c.jitterMs);
            lands = lands > c.jitterMs ? lands - c.jitterMs : 0;
            if (dice() % 100 < c.reorderPercent)
                lands += c.delayMs + 20;
            toward[1 - i].push_back({lands, from, std::move(sent)});
        }
    }
    const net::Rollback& a = *machines[0].rollback;
    const net::Rollback& b = *machines[1].rollback;
    ASSERT_EQ(a.settled().period, Period::fullTime) << c.name;
    // The two settle the same ticks in their own time; compare what both reached.
    const std::size_t hashes = std::min(machines[0].hashes.size(), machines[1].hashes.size());
    ASSERT_GT(hashes, 350u) << c.name;
    for (std::size_t i = 0; i < hashes; ++i) {
        ASSERT_EQ(machines[0].hashes[i].tick, machines[1].hashes[i].tick);
        ASSERT_EQ(machines[0].hashes[i].hash, machines[1].hashes[i].hash) << c.name << " tick " << machines[0].hashes[i].tick;
    }
    std::size_t goals = 0;
    const std::size_t events = std::min(machines[0].events.size(), machines[1].events.size());
    for (std::size_t i = 0; i < events; ++i) {
        EXPECT_EQ(eventLine(machines[0].events[i]), eventLine(machines[1].events[i])) << c.name;
        goals += machines[0].events[i].kind == MatchEvent::Kind::goal;
    }
    EXPECT_GT(goals, 0u) << c.name << ": a match of computers scores";
    EXPECT_LE(deepest, net::rollbackWindow) << c.name;
    if (c.delayMs == 0 && c.dropPercent == 0) {
        EXPECT_EQ(deepest, 0u) << "a perfect link guesses nothing wrong";
    }

    // The settled match is the match its recorded commands play.
    Replay recorded = machines[1].rollback->recorder().replay;
    recorded.setup = setup;
    Match replayed;
    setUpMatch(replayed, setup.mode, setup.ground, setup.rules);
    applySetup(replayed, setup);
    ReplayFeed feed(recorded, replayed);
    Controls controls{{&feed.team(0), &feed.team(1)}, nullptr};
    while (!feed.over()) {
        runFrame(replayed, controls, tickMs);
        ASSERT_EQ(feed.parted(replayed.hashes), std::nullopt) << c.name;
    }
    EXPECT_EQ(stateHash(replayed), stateHash(b.settled())) << c.name;
    EXPECT_EQ(a.settled().state.t1score(), b.settled().state.t1score());
    RecordProperty("deepest_rollback", int(deepest));
    RecordProperty("stalled_ms", int(stalledMs));
}

const LinkCase links[] = {
    {"perfect", 0, 0, 0, 0},
    {"lan", 5, 2, 1, 0},
    {"50ms_5pc", 50, 20, 5, 5},
    {"100ms_10pc", 100, 20, 10, 5},
    {"150ms_10pc", 150, 20, 10, 5},
};
INSTANTIATE_TEST_SUITE_P(Links, NetRollback, ::testing::ValuesIn(links),
                         [](const auto& info) { return std::string(info.param.name); });

// A machine that stops hearing from the other side plays no further than
// the window, and picks up when the commands come.
TEST(NetRollbackWindow, WaitsAtTheWindowAndGoesOnWhenCommandsCome) {
    const ReplaySetup setup = netSetup(CLASSIC);
    Machine m;
    setUp(m, setup, 1, 0);
    for (int i = 0; i < 100; ++i)
        m.rollback->frame(16);
    EXPECT_EQ(m.rollback->shown().ticks, net::rollbackWindow);
    EXPECT_GT(m.rollback->takeStalledMs(), 1000u);
    EXPECT_EQ(m.rollback->settled().ticks, 0u);
    // Commands that differ from the guess (the last one held: nothing) go back.
    TeamCommand run;
    run.run.up = true;
    m.rollback->receive(0, std::vector<std::uint16_t>(20, packCommand(run)));
    m.rollback->frame(16);
    EXPECT_EQ(m.rollback->settled().ticks, net::rollbackWindow);
    EXPECT_EQ(m.rollback->shown().ticks, net::rollbackWindow + 1);
    // Commands far past the window are nobody's: refused.
    EXPECT_FALSE(m.rollback->receive(5000, {packCommand(run)}));
    // A gap waits; what is held is kept.
    EXPECT_TRUE(m.rollback->receive(25, {packCommand(run)}));
    EXPECT_EQ(m.rollback->remoteKnown(), 20u);
}

TEST(NetInputDelay, GrowsWithTheRoundTripUpToThreeTicks) {
    const struct {
        std::uint32_t rtt, delay;
    } cases[] = {{0, 0}, {20, 0}, {40, 1}, {100, 3}, {300, 3}, {5000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(net::inputDelayFor(c.rtt), c.delay) << c.rtt;
}

} // namespace
