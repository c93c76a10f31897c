#include <gtest/gtest.h>

#include "RefereeFixture.h"

using namespace irr;
using test::RefereeTest;

TEST_F(RefereeTest, GoalLaysOutTheKickOffForTheConcedingSide) {
    start();
    run("place t1 0 0 1900 0");
    run("set selectedplayer 4");
    run("place ball 0 37 2100");
    run("ticks 1");
    ASSERT_EQ(decision(), "goal team 1");
    const grallow::MatchState& s = state();
    EXPECT_EQ(s.t1score(), 1);
    EXPECT_TRUE(s.goalguard);
    EXPECT_FALSE(s.showpart2);
    EXPECT_EQ(s.t1showtime(), s.now + 4000);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"gol.wav", "duduk.wav"}));

    // Team 2 kicks off: its pair on the centre spot, player 0 holding the ball.
    EXPECT_EQ(t2(0)->getPosition(), core::vector3df(-30, 0, 0));
    EXPECT_EQ(t2(1)->getPosition(), core::vector3df(150, 0, 0));
    EXPECT_EQ(t2(0)->facingangle, 90);
    EXPECT_EQ(t2(1)->facingangle, 270);
    EXPECT_EQ(t2(5)->facingangle, 180);
    EXPECT_EQ(t2(5)->getPosition(), core::vector3df(-936, 0, 724.5f));
    EXPECT_TRUE(t2(0)->hasball);
    EXPECT_EQ(s.selectedplayer2(), 0);
    EXPECT_EQ(s.selectedplayer(), 1);
    EXPECT_EQ(t1(1)->getPosition(), core::vector3df(-360, 0, -372.6f));
    EXPECT_EQ(t1(7)->facingangle, 0);
    EXPECT_EQ(t1(7)->getRotation(), core::vector3df(0, 0, 0));
    EXPECT_EQ(match().playernames()[7].getPosition(), core::vector3df(-360, 120, -1345.5f));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(t1(i)->hasball, false) << i;
    // The ball on the centre spot at its old height; the scorer celebrating
    // by the goal, one step into his run already.
    EXPECT_EQ(match().ball.position, core::vector3df(0, 37, 0));
    EXPECT_TRUE(!match().ball.flying);
    EXPECT_NEAR(t1(0)->getPosition().X, -185 - 240.f * grallow::tickMs / 1000, 1e-3);  // speed 12: 240 a second
    EXPECT_FLOAT_EQ(t1(0)->getPosition().Z, 1863);
}

TEST_F(RefereeTest, CelebrationRunsCheersAndReturns) {
    start();
    run("place ball 0 0 -2100");
    run("ticks 1");
    ASSERT_EQ(decision(), "goal team 2");
    const u32 showtime = state().t2showtime();
    ASSERT_EQ(showtime, state().now + 4000);
    grallow::Player* scorer = t2(0);
    // He runs in every tick that has more than 1000 ms left: the goal's and
    // the 187 after it (the last of them with 1008 left).
    const u32 running = (4000 - 1000 - 1) / grallow::tickMs;
    run("ticks " + std::to_string(running));
    EXPECT_GT(showtime - state().now, 1000u);
    EXPECT_FALSE(state().showpart2);
    EXPECT_EQ(scorer->facingangle, 270);
    // Ran down along the end line at speed 10: 200 a second.
    EXPECT_NEAR(scorer->getPosition().X, -185 - (running + 1) * 200.f * grallow::tickMs / 1000, 1e-2);
    run("ticks 1");  // the first tick with at most 1000 left (992): the cheer
    EXPECT_LE(showtime - state().now, 1000u);
    EXPECT_TRUE(state().showpart2);
    EXPECT_EQ(scorer->getLoopStart(), 146);
    EXPECT_EQ(scorer->getLoopEnd(), 158);
    EXPECT_EQ(scorer->getAnimationSpeed(), 10);
    const core::vector3df cheeringAt = scorer->getPosition();
    run("ticks " + std::to_string((showtime - state().now - 1) / grallow::tickMs));  // to 16 ms before the end
    EXPECT_TRUE(state().t2scored());
    EXPECT_EQ(scorer->getPosition(), cheeringAt);
    run("ticks 1");  // showtime reached: back to his place
    EXPECT_EQ(state().now, showtime);
    EXPECT_FALSE(state().t2scored());
    EXPECT_FALSE(state().showpart2);
    EXPECT_EQ(scorer->getPosition(), core::vector3df(360, 0, 372.6f));
    EXPECT_EQ(match().playernames2()[0].getPosition(), core::vector3df(360, 120, 372.6f));
    EXPECT_EQ(scorer->facingangle, 0);
    EXPECT_EQ(scorer->getLoopStart(), 0);
    EXPECT_EQ(scorer->getAnimationSpeed(), 1);
}

TEST_F(RefereeTest, SecondGoalDuringTheFirstCelebration) {
    start();
    run("place ball 0 0 2100");
    run("ticks 220");  // the goal's tick and 219 more: team 1 celebrates; 496 ms left, cheering
    ASSERT_TRUE(state().showpart2);
    run("place ball 0 0 -2100");
    run("ticks 1");
    EXPECT_EQ(state().t2score(), 1);
    EXPECT_FALSE(state().t1scored());  // ended: team 1's scorer is its kick-off player
    EXPECT_TRUE(state().t2scored());
    EXPECT_EQ(state().selectedplayer(), 0);  // team 1 kicks off now
    EXPECT_TRUE(t1(0)->hasball);
}

TEST_F(RefereeTest, StreetGoalCelebratesForThreeSeconds) {
    start("street", "7");
    run("place ball 0 0 850");
    run("ticks 1");
    EXPECT_EQ(state().t1showtime(), state().now + 3000);
    EXPECT_EQ(t2(2)->getPosition(), core::vector3df(0, 0, 498));   // the kick-off side's third man at 0.6
    EXPECT_EQ(t1(2)->getPosition(), core::vector3df(0, 0, -581));  // the other at 0.7
    // The scorer runs while more than 1000 ms are left and cheers from
    // exactly 1000 left (2000 ms is a whole number of ticks).
    run("ticks " + std::to_string(2000 / grallow::tickMs - 1));
    EXPECT_EQ(state().t1showtime() - state().now, 1000u + grallow::tickMs);
    EXPECT_FALSE(state().showpart2);
    run("ticks 1");
    EXPECT_EQ(state().t1showtime() - state().now, 1000u);
    EXPECT_TRUE(state().showpart2);
}
