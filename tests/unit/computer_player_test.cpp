// The computer at a team's controls: it gives only the input a person
// could give, answers the camera's turn, takes its restarts, and can be beaten.
#include <gtest/gtest.h>

#include "ProcessRun.h"
#include "SimFixture.h"
#include "TestSupport.h"
#include "control/ControlPad.h"
#include "cpu/CpuPlayer.h"
#include "cpu/PadFor.h"
#include "input/MyEventReceiver.h"

namespace {

using namespace grallow;
using irr::SEvent;
using irr::u32;

TEST(ComputerInput, KeysRunTheWantedWayWhateverTheCameraDoes) {
    for (const char* flag : {"", "upthrowinguard", "upleftcorner", "uprightcorner", "leftout", "rightout"}) {
        MatchState s;
        if (*flag)
            test::stateFlag(s, flag) = true;
        for (int d = 0; d < 8; ++d) {
            const Direction wanted = Direction(d);
            EXPECT_EQ(chooseDirection(remapKeys(cpu::padFor(wanted, s), s)), wanted) << "direction " << d;
        }
        EXPECT_EQ(chooseDirection(cpu::padFor(std::nullopt, s)), std::nullopt);
    }
}

// Each press the computer gives lasts one tick and is let go the next, so
// that every press counts once.
TEST(ComputerCommand, EveryPressIsANewOneForOneTick) {
    std::ostringstream output;
    sim::Simulator sim(output);
    sim.execute(test::words("frames 1"));  // the kick-off player takes the ball
    auto& m = sim.match();
    cpu::CpuPlayer computer(1, 7);
    int presses = 0;
    bool pressedBefore = false;
    for (u32 t = 1; t <= 200; ++t) {
        const TeamCommand c = computer.think(m, m.state.now + 16 * t);
        const bool pressed = c.s.down || c.a.down || c.d.down;
        if (pressed) {
            EXPECT_TRUE(c.s.fresh || c.a.fresh || c.d.fresh);
            EXPECT_FALSE(pressedBefore) << "held over two ticks at " << t;
            ++presses;
        }
        pressedBefore = pressed;
    }
    EXPECT_GT(presses, 0);  // its kick-off
}

TEST(ComputerMatchScript, SameSeedSameMatchAnotherSeedAnother) {
    const std::string script = "seed 5\ncpu t1 on\ncpu t2 on\nrun 40000\ndump\n";
    const test::ProcessResult first = test::runSim(script);
    const test::ProcessResult again = test::runSim(script);
    const test::ProcessResult other = test::runSim("seed 6\ncpu t1 on\ncpu t2 on\nrun 40000\ndump\n");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

enum class Outcome { tackled, blocked, scored };

// A person runs straight at the goal from the centre and shoots from 900
// units out, against the computer.
Outcome runAtGoal(int x, std::uint64_t seed, const cpu::CpuSettings& settings) {
    std::ostringstream output;
    sim::Simulator sim(output);
    auto run = [&](const std::string& line) { sim.execute(test::words(line)); };
    run("mode classic");
    run("ground 1");
    run("set goalguard false");
    run("place t1 0 " + std::to_string(x) + " -200 0");
    run("place ball " + std::to_string(x) + " 0 -170");
    auto& m = sim.match();
    sim.playTeam(2, std::make_unique<cpu::CpuController>(m, 2, seed, settings));
    auto frame = [&] { run("frames 1"); };
    run("key KEY_LEFT down");
    const float shootFrom = float(m.stat.getLeftLine() - 900);
    for (int i = 0; i < 600 && m.t1players()[m.state.selectedplayer()].getPosition().Z < shootFrom; ++i)
        frame();
    run("key KEY_LEFT up");
    if (!m.t1players()[m.state.selectedplayer()].hasball)
        return Outcome::tackled;
    run("key KEY_KEY_D down");
    frame();
    run("key KEY_KEY_D up");
    for (int i = 0; i < 200 && m.state.t1score() == 0; ++i)
        frame();
    return m.state.t1score() == 1 ? Outcome::scored : Outcome::blocked;
}

TEST(RunnerAgainstComputer, IsTackledOrBlockedSomeOfTheTime) {
    int scored = 0, tackled = 0, attempts = 0;
    for (int x : {-100, 0, 100})
        for (std::uint64_t seed : {1, 2}) {
            const Outcome outcome = runAtGoal(x, seed, {});
            scored += outcome == Outcome::scored;
            tackled += outcome == Outcome::tackled;
            ++attempts;
        }
    EXPECT_LT(scored, attempts);
    EXPECT_GT(tackled, 0);
}

// Its reaction time is what makes it beatable: too slow, and it never
// tackles the runner before his shot.
TEST(RunnerAgainstComputer, ReachesHisShotWhenTheComputerReactsTooSlowly) {
    cpu::CpuSettings slow;
    slow.reactionMs = 60000;
    for (int x : {-100, 0, 100})
        EXPECT_NE(runAtGoal(x, 1, slow), Outcome::tackled) << "from x = " << x;
}

} // namespace
