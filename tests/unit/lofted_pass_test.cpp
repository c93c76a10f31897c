#include <gtest/gtest.h>

#include "ActionFixture.h"

using namespace irr;
using test::ActionTest;

namespace {
// A lofted pass or a throw-in flies for 2 / 2.4 s: 52.1 ticks.
const double arcTicks = 2 / 2.4 * 1000 / grallow::tickMs;
} // namespace

TEST_F(ActionTest, TackleReachesOneHundredUnits) {
    struct Case {
        f32 distance;
        bool won;
    } cases[] = {{100, true}, {100.5f, false}};
    for (const Case& c : cases) {
        SetUp();
        t1(0)->hasball = false;
        run("place t1 0 0 0 0");
        // Team 2's selected player dribbles the ball at the given distance.
        run("place t2 0 " + std::to_string(c.distance + 30) + " 0 270");
        run("place ball " + std::to_string(c.distance) + " 0 0");
        run("frames 1");
        ASSERT_TRUE(t2(0)->hasball);
        press("KEY_KEY_A");
        EXPECT_EQ(t1(0)->hasball, c.won) << c.distance;
        EXPECT_EQ(t2(0)->hasball, !c.won) << c.distance;
        if (c.won) {
            EXPECT_EQ(state().pressedby, 0);
        }
        EXPECT_EQ(kicks(), 0);
    }
}

// A ball won in the air is at the winner's feet at once, and stays with him
// after its flight would have landed far away.
TEST_F(ActionTest, TackleOnAFlyingBallBringsItToTheWinnersFeet) {
    run("place t1 0 0 0 90");
    run("place ball 60 0 0");
    ball().fly(grallow::BallFlight::straightLine(state().now, {60, 0, 0}, {1000, 0, 0}, 400));
    run("key KEY_KEY_A down");
    run("ticks 1");
    EXPECT_TRUE(t1(0)->hasball);
    EXPECT_FALSE(ball().flying);
    EXPECT_TRUE(ball().position.equals({30, 0, 0}, 0.01f));
    run("ticks 60");  // 960 ms: well past the flight's landing
    EXPECT_TRUE(ball().position.equals({30, 0, 0}, 0.01f));
    run("key KEY_UP down");
    const int half = 500 / grallow::tickMs;  // 31 ticks: about half a second up the pitch, dribbling
    run("ticks " + std::to_string(half));
    EXPECT_NEAR(ball().position.X, t1(0)->getPosition().X + 30, 0.5f);
    EXPECT_NEAR(t1(0)->getPosition().X, half * grallow::MOVEMENT_SPEED * grallow::tickMs / 1000, 1);
}

TEST_F(ActionTest, NothingDuringTheOtherSidesRestartOrAKickOff) {
    run("place t1 0 0 0 0");
    run("place ball 50 0 0");
    for (const char* flag : {"leftout", "uprightcorner", "t2throwinguard upthrowinguard", "goalguard"}) {
        std::istringstream in(flag);
        for (std::string f; in >> f;)
            run("set " + f + " true");
        press("KEY_KEY_A");
        EXPECT_FALSE(t1(0)->hasball) << flag;
        EXPECT_EQ(kicks(), 0) << flag;
        std::istringstream out(flag);
        for (std::string f; out >> f;)
            run("set " + f + " false");
    }
}

TEST_F(ActionTest, ClassicThrowInArcsOverTheReceiver) {
    run("place ball 1430 60 0");  // where the referee holds it, 10 inside the line
    run("set selectedplayer 4");
    run("place t1 4 1040 300");
    run("set t1throwinguard true");
    run("set upthrowinguard true");
    press("KEY_KEY_A");
    EXPECT_FALSE(state().t1throwinguard());
    EXPECT_FALSE(state().upthrowinguard);
    EXPECT_EQ(state().pressedby, 1);
    EXPECT_EQ(kicks(), 1);
    // Halfway through the 0.83 s arc the ball passes the middle point at 190.
    run("place t1 4 5000 5000");  // let it fly its whole course
    f32 highest;
    EXPECT_NEAR(flightTicks(highest), arcTicks, 1);
    EXPECT_NEAR(highest, 190, 5);
    EXPECT_EQ(ball().position, core::vector3df(1040, 0, 300));
}

TEST_F(ActionTest, LoftedArcsLastTheSameWhateverTheDistance) {
    for (f32 far : {100.f, 1000.f}) {
        SetUp();
        giveBall1(0, 0, 0, 90);
        run("place t1 3 " + std::to_string(far) + " 0 0");
        run("key KEY_KEY_A down");
        run("frames 1");
        EXPECT_EQ(state().selectedplayer(), 3);
        EXPECT_EQ(state().pressedby, 1);
        EXPECT_EQ(state().newballPosition, core::vector3df(far, 0, 30));
        run("place t1 3 5000 0");  // out of the way, so nobody catches the ball early
        f32 highest;
        EXPECT_NEAR(flightTicks(highest), arcTicks, 1) << far;
        EXPECT_NEAR(highest, 100, 5);
        run("key KEY_KEY_A up");
    }
}

TEST_F(ActionTest, AHeldThroughTheKickOffFiresWithIt) {
    giveBall1(0, -30, 0, 90);
    run("place t1 1 150 0 270");
    run("set goalguard true");
    run("key KEY_KEY_A down");
    run("frames 3");
    EXPECT_TRUE(t1(0)->hasball);
    run("key KEY_KEY_S down");
    run("frames 1");
    // S passed to player 1 and cleared the kick-off; A then played on from
    // player 1, who does not hold the ball yet: a tackle attempt at 120 fails.
    EXPECT_FALSE(state().goalguard);
    EXPECT_TRUE(state().presseda());
}

TEST_F(ActionTest, TeamTwoRestartKickGoesToItsSelectedPlayer) {
    run("place ball 0 0 2070");
    run("set selectedplayer2 3");
    run("place t2 3 0 1500");
    run("set leftout true");
    pressButton(3);
    EXPECT_FALSE(state().leftout());
    EXPECT_EQ(state().pressedby, 2);
    EXPECT_EQ(state().newballPosition, core::vector3df(0, 0, 1500));
    EXPECT_EQ(kicks(), 1);
}
