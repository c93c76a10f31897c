// Arc flights: the ball leaves its start toward its target, moves evenly
// across the ground and passes through the start, the raised middle point
// and the end, for every kind of arc the game kicks.
#include <gtest/gtest.h>

#include <irrlicht.h>

#include "match/BallFlight.h"

using namespace irr;
using core::vector3df;

TEST(ArcFlight, LeavesTowardTheTargetThroughStartApexAndEnd) {
    struct Case {
        const char* kick;
        vector3df from, to;
        f32 height, speed;
    } cases[] = {
        {"lofted pass", {0, 0, 0}, {300, 0, 900}, 100, 2.4f},
        {"throw-in deep into the pitch", {1430, 60, 0}, {200, 0, 0}, 190, 2.4f},
        {"goal kick", {288, 0, -1925}, {-400, 0, 600}, 250, 1.0f},
        {"long kick", {0, 0, 0}, {0, 0, 1296}, 100, 2.4f},
        {"street long kick", {-100, 0, 200}, {-700, 0, -300}, 100, 3.0f},
    };
    for (const Case& c : cases) {
        const u32 start = 5000;
        const vector3df middle((c.from.X + c.to.X) / 2, c.height, (c.from.Z + c.to.Z) / 2);
        const grallow::BallFlight flight = grallow::BallFlight::arc(start, c.from, middle, c.to, c.speed);
        const vector3df ground(c.to.X - c.from.X, 0, c.to.Z - c.from.Z);
        const f32 length = ground.getLength();
        const u32 duration = u32(2000 / c.speed);
        f32 lastProgress = 0;
        for (u32 t = 0; t <= duration + 50; t += 5) {
            const vector3df at = flight.positionAt(start + t);
            // Progress along the ground toward the target, 0 at the start and 1 at the end.
            const f32 progress = ground.dotProduct(vector3df(at.X - c.from.X, 0, at.Z - c.from.Z)) / (length * length);
            ASSERT_GE(progress, lastProgress - 1e-5f) << c.kick << " goes back at " << t << " ms";
            ASSERT_LE(progress, 1 + 1e-5f) << c.kick << " overshoots at " << t << " ms";
            lastProgress = progress;
        }
        EXPECT_TRUE(flight.finishedAt(start + duration + 50)) << c.kick;
        EXPECT_FALSE(flight.finishedAt(start + duration - 5)) << c.kick;
        EXPECT_TRUE(flight.positionAt(start + duration + 50).equals(c.to, 0.01f)) << c.kick;
        EXPECT_TRUE(flight.positionAt(start + u32(1000 / c.speed + 0.5f)).equals(middle, 1.0f)) << c.kick;
        EXPECT_TRUE(flight.positionAt(start).equals(c.from, 0.01f)) << c.kick;
        EXPECT_TRUE(flight.positionAt(start - 100).equals(c.from, 0.01f)) << c.kick << " before the kick";
    }
}

// A straight flight keeps an even pace to its end and stays there.
TEST(StraightFlight, EvenPaceToTheEnd) {
    const grallow::BallFlight f = grallow::BallFlight::straightLine(1000, {0, 0, 0}, {0, 0, 600}, 500);
    EXPECT_TRUE(f.positionAt(1250).equals({0, 0, 300}, 0.01f));
    EXPECT_TRUE(f.positionAt(1500).equals({0, 0, 600}, 0.01f));
    EXPECT_TRUE(f.positionAt(9000).equals({0, 0, 600}, 0.01f));
    EXPECT_FALSE(f.finishedAt(1499));
    EXPECT_TRUE(f.finishedAt(1500));
    // A pass to where the ball already is has nothing to cover.
    const grallow::BallFlight none = grallow::BallFlight::straightLine(1000, {5, 0, 5}, {5, 0, 5}, 0);
    EXPECT_TRUE(none.positionAt(1000).equals({5, 0, 5}));
}
