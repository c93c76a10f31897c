// The soak driver's rules: each broken one is named, and a broken run
// tells how to replay it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Invariants.h"
#include "ProcessRun.h"
#include "SimFixture.h"

namespace {

// These tests drive the rule checker in two ways: directly, on matches held in memory, and through
// whole simulator scripts run by test::runSim. A check takes the match, a time step and one flag
// per team for whether the computer plays it, and returns the first words of a complaint or an
// empty string. The script tests judge the same rules from outside, by exit code and printed text.
class MatchInvariants : public test::SimTest {};

TEST_F(MatchInvariants, EachBrokenRuleIsNamed) {
    const bool people[2] = {false, false};
    struct Case {
        std::function<void(grallow::Match&)> breakIt;
        const char* says;
    } cases[] = {
        {[](grallow::Match&) {}, ""},
        {[](grallow::Match& m) { m.t1players()[4].hasball = true; },
         "team 1's player 4 holds the ball but is not selected"},
        {[](grallow::Match& m) { m.t2players()[m.state.selectedplayer2()].hasball = true; },
         "both teams hold the ball"},
        {[](grallow::Match& m) { m.state.pressedby = 3; }, "pressedby is 3"},
        {[](grallow::Match& m) { m.state.second1 = 6; }, "the clock shows 00:60"},
        {[](grallow::Match& m) { m.state.ballPosition.X = NAN; }, "a working vector is (nan"},
        {[](grallow::Match& m) { m.t2players()[7].setPosition({0, 0, 9000}); },
         "team 2's player 7 left the ground at (0.000000, 0.000000, 9000.000000)"},
        {[](grallow::Match& m) { m.state.leftout() = true; }, "2 restarts are pending at once"},
    };
    for (const Case& c : cases) {
        sim::Simulator fresh(output);
        auto& m = fresh.match();
        fresh.execute(test::words("frames 1"));  // the kick-off player takes the ball
        // Team 1 already holds the ball and its kick-off is still pending, so one more holder or
        // one more restart is enough to break a rule.
        c.breakIt(m);
        // rfind at position 0 accepts only a message that begins with the expected words, so
        // details after them may vary.
        EXPECT_EQ(sim::Invariants().check(m, 16, people).rfind(c.says, 0), 0u) << c.says;
    }
}

TEST_F(MatchInvariants, ARestartTheComputerPlaysForIsTakenInTime) {
    const bool nobody[2] = {false, false}, computer[2] = {true, true};
    // One checker serves both loops. No frame runs between its calls, so the wait can only add up
    // inside it: 400 calls of 16 make 6400.
    sim::Invariants rules;
    run("frames 1");
    // Team 1's kick-off: a person may wait as long as he likes...
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(rules.check(match(), 16, nobody), "");
    // ...the computer may not.
    std::string problem;
    // Stops at the first complaint, so a later call can't overwrite it.
    for (int i = 0; i < 400 && problem.empty(); ++i)
        problem = rules.check(match(), 16, computer);
    EXPECT_EQ(problem.rfind("team 1's restart waited", 0), 0u) << problem;
}

TEST(Monkey, ABrokenRunSaysHowToReplayIt) {
    // A player put off the ground breaks the first frame's check.
    const test::ProcessResult r = test::runSim("mode street\nground 7\nplace t1 1 0 5000\nmonkey 9 1\n", "2>&1");
    EXPECT_EQ(r.exitCode, 1);
    // The last part expects the set-up lines in their original order, ahead of the monkey line.
    for (const char* part : {"monkey 9: broken in frame 1 (", "team 1's player 1 left the ground", "state: {",
                             "replay it with grallow-sim and this script:\nmode street\nground 7\nplace t1 1 0 5000\n"
                             "monkey 9 1\n"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(Monkey, AShortRunOnEveryGroundKeepsEveryRule) {
    for (const char* script : {"monkey 1 2\n", "monkey 2 2\n", "monkey 3 2\n", "monkey 4 2\n", "monkey 5 2\n"}) {
        // Error output is merged in, so a failure prints everything the run said.
        const test::ProcessResult r = test::runSim(script, "2>&1");
        EXPECT_EQ(r.exitCode, 0) << script << r.out;
    }
}

} // namespace
