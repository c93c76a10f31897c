/*
 * Checks the match clock, kept as four separate digits and moved on by comparing game time with a
 * stored timekeeper, and the texts and corner rule that work on the same state. The functions
 * under test get a plain MatchState, so no device or simulator is needed.
 */
#include <gtest/gtest.h>

#include "shell/MatchClock.h"
#include "TestSupport.h"

using grallow::MatchState;

namespace {

using test::narrow;

MatchState clockAt(int m1, int m2, int s1, int s2) {
    MatchState s;
    s.minute1 = m1;
    s.minute2 = m2;
    s.second1 = s1;
    s.second2 = s2;
    return s;
}

} // namespace

TEST(MatchClock, TicksOnlyAfterMoreThanOneSecond) {
    MatchState s;
    s.timekeeper = 5000;
    grallow::tickClock(s, 6000);  // exactly 1000 ms: not yet
    EXPECT_EQ(s.second2, 0);
    EXPECT_EQ(s.timekeeper, 5000u);
    grallow::tickClock(s, 6001);
    EXPECT_EQ(s.second2, 1);
    EXPECT_EQ(s.timekeeper, 6000u);  // the millisecond past the second is kept
    grallow::tickClock(s, 60000);  // a long frame still adds one second only
    EXPECT_EQ(s.second2, 2);
}

// Two minutes of game time at any frame rate show as two minutes.
TEST(MatchClock, KeepsTimeAtAnyFrameLength) {
    for (irr::u32 dt : {5u, 16u, 77u, 250u}) {
        MatchState s;
        s.timekeeper = 3000;
        // The leftover must carry over: if timekeeper jumped to now, 250 ms frames would take 1250
        // ms a second and show 96. As it is, the 120th second needs more than 120000 ms, so 119
        // shows.
        for (irr::u32 now = 3000 + dt; now <= 3000 + 120000; now += dt)
            grallow::tickClock(s, now);
        const int seconds = ((s.minute1 * 10 + s.minute2) * 6 + s.second1) * 10 + s.second2;
        EXPECT_NEAR(seconds, 120, 1) << dt << " ms frames";
    }
}

// The tens of minutes have no upper carry: 99:59 becomes 10, 0, 0, 0, read as 100:00. The default
// timekeeper must lie more than 1000 ms before 2000.
TEST(MatchClock, CarriesThroughEveryDigit) {
    struct Case {
        MatchState before;
        int m1, m2, s1, s2;
    } cases[] = {
        {clockAt(0, 0, 0, 9), 0, 0, 1, 0},
        {clockAt(0, 0, 5, 9), 0, 1, 0, 0},
        {clockAt(0, 9, 5, 9), 1, 0, 0, 0},
        {clockAt(9, 9, 5, 9), 10, 0, 0, 0},
    };
    for (Case& c : cases) {
        grallow::tickClock(c.before, 2000);
        EXPECT_EQ(c.before.minute1, c.m1);
        EXPECT_EQ(c.before.minute2, c.m2);
        EXPECT_EQ(c.before.second1, c.s1);
        EXPECT_EQ(c.before.second2, c.s2);
    }
}

TEST(MatchClock, ScoreLineTexts) {
    MatchState kickoff;
    EXPECT_EQ(narrow(grallow::scoreLine(kickoff)), "00:00  Red: 0 - Blue: 0");
    MatchState late = clockAt(1, 2, 0, 5);
    late.t1score() = 3;
    late.t2score() = 12;
    // Red is team 2 and comes first; unequal scores are needed to show the order.
    EXPECT_EQ(narrow(grallow::scoreLine(late)), "12:05  Red: 12 - Blue: 3");
    EXPECT_EQ(narrow(grallow::scoreLine(clockAt(10, 0, 0, 0))), "100:00  Red: 0 - Blue: 0");
}

// The third corner is turned into a goal and its count restarts at 0, while a count of 2 stays.
TEST(MatchClock, ThirdStreetCornerIsAGoal) {
    MatchState s;
    s.t1cornercount() = 3;
    s.t2cornercount() = 2;
    grallow::applyCornerRule(s);
    EXPECT_EQ(s.t1score(), 1);
    EXPECT_EQ(s.t1cornercount(), 0);
    EXPECT_EQ(s.t2score(), 0);
    EXPECT_EQ(s.t2cornercount(), 2);
}

TEST(MatchClock, Caption) {
    EXPECT_EQ(narrow(grallow::captionText(L"OpenGL 4.5", 60)), "Grallow by Vintrel [OpenGL 4.5] FPS:60");
}
