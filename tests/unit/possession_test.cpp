/*
 * Checks when a selected player picks up the ball, which team comes first and which match flags
 * prevent it. The fixture stands the two players far apart; a test then places the ball by script
 * command, runs a frame and reads hasball and the match state. Pick-up is decided while a frame
 * runs, so the placing and the flags must come before it.
 */
#include <gtest/gtest.h>

#include "SimFixture.h"

using namespace irr;

namespace {

// Both selected players far apart; the ball placed for each case.
class PossessionTest : public test::SimTest {
protected:
    void SetUp() override {
        run("dt 16");
        run("place t1 0 0 0 0");
        run("place t2 0 1000 1000 180");
    }
    grallow::Player* p1() { return &match().t1players()[0]; }
    grallow::Player* p2() { return &match().t2players()[0]; }
};

} // namespace

TEST_F(PossessionTest, PickedUpWithinThirtyUnitsOnTheGround) {
    // A value other than 0, so that the reset on pick-up can be seen.
    run("set pressedby 2");
    run("place ball 30.01 0 0");
    run("frames 1");
    EXPECT_FALSE(p1()->hasball);
    EXPECT_EQ(state().pressedby, 2);

    // The root of 18² + 24² is exactly 30, so the border counts as within reach and height does
    // not.
    run("place ball 18 250 24");  // 30 away on the ground, high in the air
    run("frames 1");
    EXPECT_TRUE(p1()->hasball);
    EXPECT_EQ(state().pressedby, 0);
    EXPECT_EQ(match().ball.position, core::vector3df(18, 0, 24));
}

TEST_F(PossessionTest, PickUpStopsAFlight) {
    run("place ball 10 0 0");
    match().ball.fly(grallow::BallFlight::straightLine(state().now, {10, 0, 0}, {2000, 0, 0}, 5000));
    run("frames 1");
    EXPECT_TRUE(p1()->hasball);
    EXPECT_FALSE(match().ball.flying);
}

TEST_F(PossessionTest, TeamOneFirstAndTheHolderKeepsIt) {
    // The ball at z 10 lies 10 from both players, at z 0 and 20, so only the team order decides.
    run("place t2 0 0 20 180");
    run("place ball 0 0 10");
    run("frames 1");
    EXPECT_TRUE(p1()->hasball);
    EXPECT_FALSE(p2()->hasball);

    // Team 2's selected player on top of the carrier does not get the ball.
    run("place t1 0 500 0 0");
    run("place t2 0 500 5 0");
    // Team 2's player is now the nearer, 5 away against 10, yet the holder keeps the ball.
    run("place ball 500 0 10");
    run("frames 1");
    EXPECT_TRUE(p1()->hasball);
    EXPECT_FALSE(p2()->hasball);
}

TEST_F(PossessionTest, RestartsBlockThePickUpButTheKickOffDoesNot) {
    run("place ball 0 0 10");
    for (const char* flag : {"upthrowinguard", "downthrowinguard", "leftout", "rightout", "upleftcorner",
                             "downleftcorner", "uprightcorner", "downrightcorner"}) {
        run(std::string("set ") + flag + " true");
        run("frames 1");
        EXPECT_FALSE(p1()->hasball) << flag;
        // Cleared again so that the next flag is tested alone.
        run(std::string("set ") + flag + " false");
    }
    // The pick-up here also shows that the ball was within reach throughout the loop.
    run("set goalguard true");
    run("frames 1");
    EXPECT_TRUE(p1()->hasball);
}

TEST_F(PossessionTest, TeamTwoTakesAFreeBall) {
    run("place ball 1000 0 980");
    run("frames 1");
    EXPECT_TRUE(p2()->hasball);
    EXPECT_FALSE(p1()->hasball);
    EXPECT_EQ(state().pressedby, 0);
}
