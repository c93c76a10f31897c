// The reference person at a team's controls: he presses as a person does
// (one tick down, then let go), acts only after his reaction time, and each
// strategy keeps to its own keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReferencePlayer.h"
#include "ScriptWords.h"
#include "SimFixture.h"

namespace {

using namespace grallow;

// Plays a team through another controller and keeps every command it gave.
class Recorder : public TeamController {
public:
    Recorder(std::unique_ptr<TeamController> inner, std::vector<TeamCommand>& log)
        : inner_(std::move(inner)), log_(log) {}
    TeamCommand command() override {
        log_.push_back(inner_->command());
        return log_.back();
    }

private:
    std::unique_ptr<TeamController> inner_;
    std::vector<TeamCommand>& log_;
};

bool anyPress(const TeamCommand& c) { return c.s.down || c.a.down || c.d.down; }
bool anyRun(const TeamCommand& c) { return c.run.up || c.run.down || c.run.left || c.run.right; }

struct Case {
    const char* strategy;
    irr::u32 reactionMs;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.strategy << '/' << c.reactionMs; }

class PersonAgainstComputer : public test::SimTest, public ::testing::WithParamInterface<Case> {
protected:
    std::vector<TeamCommand> commands;  // team 1's, tick by tick from tick 1
    unsigned readyTick = 0;             // the tick after which his kicker held the ball
    unsigned kickOffTick = 0;           // the tick team 1 kicked off in

    void SetUp() override {
        run("seed 4");
        sim.playTeam(1, std::make_unique<Recorder>(
                            std::make_unique<sim::ReferencePlayer>(match(), 1, *sim::strategyNamed(GetParam().strategy),
                                                                   GetParam().reactionMs),
                            commands));
        run("cpu t2 on");
    }

    void playTicks(int n) {
        for (int i = 0; i < n; ++i) {
            run("ticks 1");
            const MatchState& s = state();
            if (!readyTick && s.goalguard && match().t1players()[s.selectedplayer()].hasball)
                readyTick = match().ticks;
            for (const MatchEvent& e : match().events)
                if (e.kind == MatchEvent::Kind::kickOff && e.team == 1 && !kickOffTick)
                    kickOffTick = e.tick;
        }
    }
};

// The match opens with team 1's kick-off: he takes it with S once he has
// seen his kicker with the ball for his reaction time, and not a tick later.
TEST_P(PersonAgainstComputer, KicksOffWithSAfterHisReactionTime) {
    playTicks(60);
    ASSERT_NE(readyTick, 0u);
    ASSERT_GT(kickOffTick, readyTick);
    // He first sees the kicker with the ball when deciding the tick after.
    const unsigned waited = (kickOffTick - (readyTick + 1)) * tickMs;
    EXPECT_GE(waited, GetParam().reactionMs);
    EXPECT_LT(waited, GetParam().reactionMs + tickMs);
    const TeamCommand& kick = commands[kickOffTick - 1];
    EXPECT_TRUE(kick.s.down && kick.s.fresh);
    EXPECT_FALSE(kick.a.down || kick.d.down);
    for (unsigned t = 0; t + 1 < kickOffTick; ++t)
        EXPECT_FALSE(anyPress(commands[t]) || anyRun(commands[t])) << "before his kick-off, tick " << t + 1;
}

// Every press is a new one, held for one tick and let go the next.
TEST_P(PersonAgainstComputer, EveryPressLastsOneTick) {
    playTicks(30000 / int(tickMs));
    int presses = 0;
    for (std::size_t t = 0; t < commands.size(); ++t) {
        const TeamCommand& c = commands[t];
        for (const Press* p : {&c.s, &c.a, &c.d})
            if (p->down) {
                EXPECT_TRUE(p->fresh) << "tick " << t + 1;
                ++presses;
            }
        EXPECT_LE(int(c.s.down) + int(c.a.down) + int(c.d.down), 1) << "tick " << t + 1;
        if (t > 0) {
            EXPECT_FALSE(anyPress(c) && anyPress(commands[t - 1])) << "held over ticks " << t << " and " << t + 1;
        }
    }
    EXPECT_GT(presses, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, PersonAgainstComputer,
                         ::testing::Values(Case{"run-and-shoot", 200}, Case{"pass-when-pressed", 300},
                                           Case{"tackle-spam", 400}, Case{"restarts-only", 250},
                                           Case{"run-and-shoot", 0}),
                         [](const auto& info) {
                             std::string name = info.param.strategy;
                             std::erase(name, '-');
                             return name + std::to_string(info.param.reactionMs);
                         });

class PersonStrategy : public test::SimTest {
protected:
    std::vector<TeamCommand> commands;

    void play(const char* strategy, int seconds) {
        run("seed 2");
        sim.playTeam(1, std::make_unique<Recorder>(
                            std::make_unique<sim::ReferencePlayer>(match(), 1, *sim::strategyNamed(strategy), 200),
                            commands));
        run("cpu t2 on");
        run("run " + std::to_string(seconds * 1000));
    }
};

// Standing apart from his restarts: he never runs and never kicks long.
TEST_F(PersonStrategy, RestartsOnlyStandsAndPressesOnlyRestartKeys) {
    play("restarts-only", 60);
    int presses = 0;
    for (const TeamCommand& c : commands) {
        EXPECT_FALSE(anyRun(c));
        EXPECT_FALSE(c.d.down);
        presses += c.s.down || c.a.down;
    }
    EXPECT_GT(presses, 1);  // the first kick-off and those after the goals against him
}

// A press of A every 160 ms whenever the holder comes near, and
// never faster.
TEST_F(PersonStrategy, TackleSpamMashesAEvery160MsAtMost) {
    play("tackle-spam", 60);
    std::vector<std::size_t> presses;
    for (std::size_t t = 0; t < commands.size(); ++t)
        if (commands[t].a.down)
            presses.push_back(t);
    ASSERT_GT(presses.size(), 20u);
    for (std::size_t i = 1; i < presses.size(); ++i)
        EXPECT_GE((presses[i] - presses[i - 1]) * tickMs, 160u) << "press " << i;
}

// `person` hands a team over as `cpu ... on` does, and `cpu ... off` gives
// it back: a team given back takes no kick-off of its own.
TEST(PersonCommand, TakesTheTeamUntilCpuOff) {
    struct Row {
        const char* lines;
        bool kickedOff;
    } rows[] = {
        {"person t1 restarts-only 200", true},
        {"person t1 restarts-only 200\ncpu t1 off", false},
        {"person t1 restarts-only 2000", false},  // not yet seen for long enough
        // A new seed starts the computer again but leaves the person (the
        // computer would kick off after about a second).
        {"person t1 restarts-only 2000\nseed 3", false},
    };
    for (const Row& row : rows) {
        std::ostringstream output;
        sim::Simulator sim(output);
        std::istringstream script(std::string(row.lines) + "\nrun 1500\n");
        ASSERT_EQ(sim.run(script), 0) << row.lines;
        EXPECT_EQ(!sim.match().state.goalguard, row.kickedOff) << row.lines;
    }
}

TEST(PersonCommand, BadLinesAreScriptErrors) {
    const char* lines[] = {"person t3 run-and-shoot 200", "person t1 dance 200", "person t1 run-and-shoot",
                           "person t1 run-and-shoot -5", "person t1 run-and-shoot 200 extra"};
    for (const char* line : lines) {
        std::ostringstream output;
        sim::Simulator sim(output);
        EXPECT_THROW(sim.execute(test::words(line)), sim::ScriptError) << line;
    }
}

} // namespace
