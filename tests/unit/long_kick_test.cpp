/*
 * Drives the D key, and button 1 for team 2, through a silent press, blocked restarts, a goal
 * kick, a corner and the long kick. Each case places ball and players, sets any restart flag
 * before the press, then reads the match state.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"

using namespace irr;
using test::ActionTest;

TEST_F(ActionTest, DWithNothingToDoOnlySounds) {
    run("place ball 0 0 0");
    press("KEY_KEY_D");
    // The count rises though no ball moves, so a count of 1 alone does not prove a kick.
    EXPECT_EQ(kicks(), 1);
    EXPECT_EQ(state().selectedplayer(), 0);
    EXPECT_FALSE(ball().flying);
}

TEST_F(ActionTest, DDuringOwnThrowInOrKickOffDoesNothing) {
    for (const char* flag : {"t1throwinguard", "goalguard"}) {
        giveBall1(0, 0, 0, 0);
        run(std::string("set ") + flag + " true");
        press("KEY_KEY_D");
        EXPECT_EQ(kicks(), 0) << flag;
        EXPECT_TRUE(t1(0)->hasball) << flag;
        run(std::string("set ") + flag + " false");
    }
}

TEST_F(ActionTest, ClassicGoalKickGoesHighToTheFarthestButNeverTheKeeper) {
    run("place ball 0 0 -1925");
    for (int i = 0; i < 10; ++i)
        run("place t1 " + std::to_string(i) + " " + std::to_string(-500 + 100 * i) + " -1500");
    // From the ball player 6 is about 3091 away and those left in the row under 600; the keeper is
    // 3925 away.
    run("place t1 0 0 -1900");           // selected, and left out
    run("place t1 10 0 2000");           // the keeper, farthest of all, is not a candidate
    run("place t1 6 1000 1000");
    run("set rightout true");
    run("key KEY_KEY_D down");
    run("frames 1");
    EXPECT_FALSE(state().rightout());
    EXPECT_EQ(state().selectedplayer(), 6);
    EXPECT_EQ(state().pressedby, 1);
    run("place t1 6 5000 5000");  // let it fly its whole course
    f32 highest;
    EXPECT_NEAR(flightTicks(highest), 2000.0 / grallow::tickMs, 1);  // two seconds: 125 ticks
    EXPECT_NEAR(highest, 250, 5);
}

TEST_F(ActionTest, CornerGoesToTheAttackerNearestTheMiddleOfTheEndLine) {
    run("place ball 1440 0 2070");
    run("set selectedplayer 2");
    run("place t1 2 1460 2090");  // the taker, nearest of all
    // From the middle of the end line at (0, 2070) player 7 is about 404 away, player 8 about 481.
    run("place t1 7 300 1800");
    run("place t1 8 -100 1600");
    run("set upleftcorner true");
    run("set downleftcorner true");
    press("KEY_KEY_D");
    EXPECT_FALSE(state().upleftcorner());
    EXPECT_FALSE(state().downleftcorner());
    EXPECT_EQ(state().selectedplayer(), 7);
    EXPECT_EQ(state().newballPosition, core::vector3df(300, 0, 1800));
}

TEST_F(ActionTest, LongKickLandsNinetyPercentOfTheUpLineAhead) {
    giveBall1(0, 0, 0, 0);
    run("place t1 3 100 1200");
    run("key KEY_KEY_D down");
    run("frames 1");
    EXPECT_FALSE(t1(0)->hasball);
    // 0.9 × 1440 = 1296 along his facing, where 0 is +Z; player 3 stands about 139 from there.
    EXPECT_EQ(state().newballPosition, core::vector3df(0, 0, 1296));
    EXPECT_EQ(state().selectedplayer(), 3);  // moves away from the kicker
    EXPECT_EQ(state().oldballPosition, core::vector3df(0, 0, 0));  // where the ball was kicked
    EXPECT_EQ(state().pressedby, 1);
    EXPECT_EQ(kicks(), 1);
}

TEST_F(ActionTest, TeamTwoLongKickOnButtonOne) {
    run("set selectedplayer2 0");
    run("place t2 0 0 0 180");
    // Facing 180 is towards -Z, so this is 30 in front of him; the next frame lets him take the
    // ball.
    run("place ball 0 0 -30");
    run("frames 1");
    ASSERT_TRUE(t2(0)->hasball);
    pressButton(1);
    EXPECT_FALSE(t2(0)->hasball);
    EXPECT_EQ(state().newballPosition.Z, -1296);
    EXPECT_EQ(state().pressedby, 2);
}
