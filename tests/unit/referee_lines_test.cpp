#include <gtest/gtest.h>

#include "RefereeFixture.h"
#include "rules/EndLines.h"
#include "rules/JudgedBall.h"

using namespace irr;
using test::RefereeTest;

// Ground 1: end lines at Z ±2070, side lines at X ±1440, posts at X 170
// (up) and -185 (down) at both ends.
TEST(Referee, EndLineBoundaries) {
    struct Case {
        f32 x, y, z;
        int pressedby;
        const char* decision;
    } cases[] = {
        {0, 0, 2070, 1, "play on"},                 // on the line
        {0, 0, 2070.5f, 1, "goal team 1"},
        {0, 900, 2100, 2, "goal team 1"},           // any height
        {-180, 0, 2100, 1, "goal team 1"},          // inside the wider down post
        {180, 0, 2100, 1, "leftout"},               // outside the up post
        {170, 0, 2100, 1, "leftout"},               // level with a post: out, not a goal
        {0, 0, 2170, 1, "leftout"},                 // 100 behind: over the bar
        {0, 0, 3570, 1, "leftout"},                 // far behind: still restarted
        {600, 0, 2100, 2, "upleftcorner"},
        {-600, 0, 2100, 2, "downleftcorner"},
        {0, 0, 2100.f, 0, "goal team 1"},
        {500, 0, 2100, 0, "leftout"},               // nobody named: the defenders restart
        {0, 0, -2100, 2, "goal team 2"},
        {0, 0, -2170, 2, "rightout"},
        {-200, 0, -2100, 2, "rightout"},
        {1000, 0, -2300, 1, "uprightcorner"},
        {0, 0, -2090, 0, "goal team 2"},
        {-900, 0, -2500, 0, "rightout"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::decide(c.x, c.y, c.z, c.pressedby), c.decision)
            << c.x << ", " << c.y << ", " << c.z << " by " << c.pressedby;
}

TEST(Referee, SideLineBoundaries) {
    struct Case {
        f32 x, z;
        int pressedby;
        const char* decision;
    } cases[] = {
        {1440, 0, 1, "play on"},
        {1440.5f, 0, 1, "up throw-in team 2"},
        {-1440.5f, 300, 2, "down throw-in team 1"},
        {1500, 3600, 1, "up throw-in team 2"},   // far beyond an end line too
        {1500, 700, 0, "up throw-in team 2"},    // nobody named: the defenders of that half
        {-1500, -700, 0, "down throw-in team 1"},
        {1500, 2100, 2, "upleftcorner"},         // the end-line band is judged first
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::decide(c.x, 0, c.z, c.pressedby), c.decision) << c.x << ", " << c.z << " by " << c.pressedby;
}

TEST_F(RefereeTest, TeamOneHoldingWhilePressedbyIsTwo) {
    start();
    // Team 1's selected player holds it: team 1 played it last, so at the
    // left end it is a goal kick; the goal kick moves the ball, so no corner.
    run("place t1 0 500 2060 0");
    run("place ball 500 0 2090");
    t1(0)->hasball = true;
    run("set pressedby 2");
    run("frames 1");
    EXPECT_EQ(decision(), "leftout");
    EXPECT_FALSE(state().upleftcorner());

}

TEST_F(RefereeTest, BothNamedAtASideLineTeamTwoThrows) {
    start();
    run("place t1 0 1400 0 90");
    t1(0)->hasball = true;
    run("set pressedby 2");
    run("place ball 1450 0 0");
    run("frames 1");
    EXPECT_EQ(decision(), "up throw-in team 2");
}

TEST(GoalPath, AFastBallThroughTheBoxBetweenFramesScores) {
    std::ostringstream out;
    sim::Simulator fresh(out);
    const grallow::Stadium& ground1 = fresh.match().stat;
    auto scores = [&](const grallow::EndLine& end, const core::vector3df& from, const core::vector3df& to) {
        return grallow::inGoal(end, grallow::judgedPoint(ground1, from, to));
    };
    grallow::EndLine left{2070, +1, 170, -185, 1};
    EXPECT_TRUE(scores(left, {0, 0, 1900}, {0, 0, 2300}));
    EXPECT_TRUE(scores(left, {300, 0, 2000}, {-300, 0, 2200}));
    EXPECT_FALSE(scores(left, {300, 0, 2000}, {300, 0, 2300}));   // wide of the post
    EXPECT_FALSE(scores(left, {0, 0, 1000}, {0, 0, 2070}));      // stops on the line
    EXPECT_FALSE(scores(left, {170, 0, 1000}, {170, 0, 3000}));  // along the post
    grallow::EndLine right{-2070, -1, 170, -185, 2};
    EXPECT_TRUE(scores(right, {0, 0, -2000}, {10, 0, -2200}));
}

TEST_F(RefereeTest, ShotAcrossTheGoalInOneLongFrameScores) {
    start();
    run("place ball 0 0 1900");
    match().ball.fly(grallow::BallFlight::straightLine(state().now, {0, 0, 1900}, {0, 0, 2400}, 200));
    run("dt 200");
    run("frames 2");  // the ball is drawn at 2400 before the referee looks again
    EXPECT_EQ(state().t1score(), 1);
}
