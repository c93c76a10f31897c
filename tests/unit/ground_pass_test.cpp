#include <gtest/gtest.h>

#include "ActionFixture.h"

using namespace irr;

namespace {

class GroundPassTest : public test::ActionTest {
protected:
    void pressS() { press("KEY_KEY_S"); }
};

} // namespace

TEST_F(GroundPassTest, OnePressOneActionAndSelectionAlwaysMoves) {
    run("place ball 0 0 0");
    run("place t1 0 10 0");  // the selected player is nearest, but left out
    run("place t1 6 300 0");
    run("place t1 4 400 0");
    run("set goalguard false");
    run("place ball 0 0 60");  // out of his reach: no pick-up
    run("key KEY_KEY_S down");
    run("frames 5");
    EXPECT_EQ(state().selectedplayer(), 6);
    run("key KEY_KEY_S up");
    run("frames 1");
    pressS();
    EXPECT_EQ(state().selectedplayer(), 0);  // 6 is now the one left out
    EXPECT_EQ(state().nodePosition(), t1(0)->getPosition());
    EXPECT_EQ(kicks(), 0);
}

TEST_F(GroundPassTest, PassRollsToTheReceiverWhoWaitsForIt) {
    run("place t1 0 0 0 90");
    run("place t1 3 625 0 180");  // receiver facing -Z: target 30 in front, 625.7 away
    run("place ball 0 0 0");
    run("frames 1");
    ASSERT_TRUE(t1(0)->hasball);
    run("set pressedby 0");
    run("set goalguard true");
    pressS();
    EXPECT_FALSE(state().goalguard);  // the pass is the kick-off
    EXPECT_EQ(state().selectedplayer(), 3);
    EXPECT_EQ(state().pressedby, 1);  // the side that played it is known
    EXPECT_EQ(kicks(), 1);
    const core::vector3df target(625, 0, -30);
    EXPECT_EQ(state().newballPosition, target);
    const u32 time = u32(std::sqrt(625.f * 625 + 30 * 30) * 5 / 6);  // 521
    const u32 kickedAt = state().now - grallow::tickMs;  // kicked one tick ago
    EXPECT_EQ(state().passtime1(), kickedAt + time);
    EXPECT_TRUE(match().ball.flying);

    // The receiver cannot be steered until the ball arrives, then has it
    // (running on to it: the pass stops at his reach, 30 ahead of him).
    run("set goalguard false");
    run("key KEY_RIGHT down");
    // Up to the last tick before the ball arrives (at kickedAt + 521).
    run("ticks " + std::to_string((kickedAt + time - state().now) / grallow::tickMs));
    EXPECT_LE(state().now, kickedAt + time);
    EXPECT_EQ(t1(3)->getPosition(), core::vector3df(625, 0, 0));
    run("ticks 12");  // 192 ms on: the ball has arrived
    EXPECT_TRUE(t1(3)->hasball);
    EXPECT_LT(t1(3)->getPosition().Z, 0);
}

TEST_F(GroundPassTest, SixHundredUnitsTakeFiveHundredMilliseconds) {
    run("place t1 0 0 0 90");
    run("place t1 1 570 0 90");  // target 30 beyond him: 600 from the ball
    run("place ball 0 0 0");
    run("frames 1");
    const u32 kickAt = state().now + grallow::tickMs;
    pressS();
    EXPECT_EQ(state().passtime1(), kickAt + 500);
}

TEST_F(GroundPassTest, NoReceiverKicksStraightAheadAndSelectsNearTheLanding) {
    run("place t1 0 0 0 360");  // facing +Z as at 0
    run("place t1 5 -300 650");  // in the cone ahead of him
    run("place ball 0 0 0");
    run("frames 1");
    pressS();
    EXPECT_EQ(state().selectedplayer(), 5);  // 360 looks ahead like 0
    EXPECT_NEAR(state().newballPosition.Z, 650 + 30 * std::cos(0.0), 1e-3);

    // Facing down with nobody in his cone: straight ahead 0.3 × leftLine = 621.
    run("place t1 0 3000 3000");
    run("place t1 5 0 0 270");
    run("place ball -30 0 0");
    run("frames 1");
    ASSERT_TRUE(t1(5)->hasball);
    run("place t1 8 -600 700");  // outside the cone, nearest the landing point
    pressS();
    EXPECT_NEAR(state().newballPosition.X, -621, 1e-3);
    EXPECT_NEAR(state().newballPosition.Z, 0, 1e-3);
    EXPECT_EQ(state().selectedplayer(), 8);
    EXPECT_EQ(state().oldballPosition, state().ballPosition);
    EXPECT_EQ(state().pressedby, 1);
}

TEST_F(GroundPassTest, OwnRestartsPickTheReceiverAndLeaveOutTheTaker) {
    run("place ball 0 0 0");
    struct Case {
        const char* flags;
        int taker;  // stands nearest, never chosen
        int expected;
    } cases[] = {
        {"t1throwinguard upthrowinguard", 2, 7},
        {"t1throwinguard", 5, 7},
        {"upleftcorner", 2, 7},
        {"downleftcorner", 5, 7},
        {"rightout", 10, 7},  // the keeper is not among the candidates
    };
    for (const Case& c : cases) {
        SetUp();
        run("place ball 0 0 0");
        run("place t1 " + std::to_string(c.taker) + " 5 0");
        run("place t1 7 50 0");
        std::istringstream flags(c.flags);
        for (std::string f; flags >> f;)
            run("set " + f + " true");
        pressS();
        EXPECT_EQ(state().selectedplayer(), c.expected) << c.flags;
        std::istringstream clear(c.flags);
        for (std::string f; clear >> f;)
            run("set " + f + " false");
        run("set selectedplayer 0");
    }
}

class StreetPassTest : public test::SimTest {};

TEST_F(StreetPassTest, GoalKickReceiverIsOneOfTheFirstTwo) {
    run("mode street");
    run("ground 7");
    run("place ball 0 0 -800");
    run("place t1 2 0 -790");  // the taker, nearest
    run("place t1 0 0 500");
    run("place t1 1 300 -500");
    run("set selectedplayer 2");
    run("set rightout true");
    run("key KEY_KEY_S down");
    run("frames 1");
    EXPECT_EQ(state().selectedplayer(), 1);
}
