// Long matches played by the computer: against a keyboard player who only
// takes his own restarts, and against itself on every ground.
#include <gtest/gtest.h>

#include "Invariants.h"
#include "SimFixture.h"
#include "match/RestartSide.h"

namespace {


class ComputerMatch : public test::SimTest {
protected:
    // Runs `minutes` of game time frame by frame, checking after each frame;
    // `person` may press keys for team 1 before each frame.
    template <typename Person>
    void play(int minutes, Person person) {
        const long frames = long(minutes) * 60000 / frameMs;
        for (long i = 0; i < frames; ++i) {
            person();
            run("frames 1");
            const std::string problem = watch.check(match(), frameMs, computerPlays);
            ASSERT_EQ(problem, "") << "frame " << i;
        }
    }
    void play(int minutes) {
        play(minutes, [] {});
    }

    irr::u32 frameMs = 16;
    bool computerPlays[2] = {false, false};
    sim::Invariants watch;
};

// The person at the keyboard kicks off and runs up over the side line, so
// that Red throws in (the computer joins then, or it would win the ball
// first); from then on he only takes his own restarts: S for a kick-off, A
// for a throw-in, goal kick or corner, one tap a second.
TEST_F(ComputerMatch, KeyboardAloneTeam2PlaysOnAndScores) {
    run("mode classic");
    run("ground 1");
    run("seed 11");
    run("frames 1");  // the kick-off player takes the centre ball
    run("key KEY_KEY_S down");
    run("frames 1");
    run("key KEY_KEY_S up");
    run("run 300");  // the pass reaches player 1
    run("key KEY_UP down");
    for (int i = 0; i < 600 && !state().t2throwinguard(); ++i)
        run("frames 1");
    run("key KEY_UP up");
    ASSERT_TRUE(state().t2throwinguard());
    run("cpu t2 on");
    computerPlays[1] = true;
    int frame = 0;
    const char* held = nullptr;
    play(10, [&] {
        ++frame;
        if (held) {
            run(std::string("key ") + held + " up");
            held = nullptr;
        } else if (frame % 60 == 0 && grallow::restartSide(match()) == 1) {
            held = state().goalguard ? "KEY_KEY_S" : "KEY_KEY_A";
            run(std::string("key ") + held + " down");
        }
    });
    EXPECT_LE(watch.longestWait(2), 5000u);
    EXPECT_GE(watch.restartsTaken(2), 1);
    EXPECT_GE(state().t2score(), 2);
}

struct Ground {
    const char* mode;
    int ground;
    const char* rules;
    const char* level;
};

class ComputerAgainstItself : public ComputerMatch, public ::testing::WithParamInterface<Ground> {};

TEST_P(ComputerAgainstItself, BothScoreAndEveryRestartIsTaken) {
    run(std::string("rules ") + GetParam().rules);
    run(std::string("mode ") + GetParam().mode);
    run("ground " + std::to_string(GetParam().ground));
    frameMs = 20;
    run("dt 20");
    run("seed 11");
    run(std::string("cpu t1 on ") + GetParam().level);
    run(std::string("cpu t2 on ") + GetParam().level);
    computerPlays[0] = computerPlays[1] = true;
    play(30);
    // Two easy computers, who aim badly and rarely tackle, may keep each
    // other out for half an hour; any other pair scores on both sides.
    if (std::string(GetParam().level) != "easy") {
        EXPECT_GE(state().t1score(), 1);
        EXPECT_GE(state().t2score(), 1);
    }
    for (int team = 1; team <= 2; ++team) {
        EXPECT_LE(watch.longestWait(team), 5000u) << "team " << team;
        EXPECT_GE(watch.restartsTaken(team), 1) << "team " << team;
    }
}

// Every ground under the designed rules; under the full rules, where play
// must also move on, at every level.
std::vector<Ground> everyGround() {
    std::vector<Ground> grounds;
    for (const auto& [rules, level] : {std::pair{"designed", "normal"}, std::pair{"full", "easy"},
                                       std::pair{"full", "normal"}, std::pair{"full", "hard"}})
        for (const auto& [mode, ground] : {std::pair{"classic", 1}, std::pair{"classic", 2}, std::pair{"classic", 3},
                                           std::pair{"classic", 4}, std::pair{"street", 7}})
            grounds.push_back({mode, ground, rules, level});
    return grounds;
}

INSTANTIATE_TEST_SUITE_P(EveryGround, ComputerAgainstItself, ::testing::ValuesIn(everyGround()),
                         [](const auto& info) {
                             return std::string(info.param.mode) + std::to_string(info.param.ground) + "_" +
                                    info.param.rules + "_" + info.param.level;
                         });

} // namespace
