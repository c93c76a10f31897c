#include <gtest/gtest.h>

#include "SimFixture.h"
#include "pitch/Movement.h"

using namespace irr;
using grallow::Direction;
using grallow::turnToward;

TEST(TurningRule, EveryPrimitiveAtItsBoundaries) {
    struct Case {
        Direction d;
        int from;
        f32 dt;  // 700·dt degrees a step
        int to;
    } cases[] = {
        // left (0): down from (0, 180], up from (180, 359]; 360 is kept
        {Direction::left, 180, 0.1f, 110},
        {Direction::left, 30, 0.1f, 0},      // snaps at 0 from below
        {Direction::left, 350, 10 / 700.f, 360},  // ends on 360 and keeps it
        {Direction::left, 360, 0.1f, 360},
        {Direction::left, 300, 0.1f, 0},     // 370 > 360 snaps to 0
        {Direction::left, 0, 0.1f, 0},
        // up-left (45)
        {Direction::upleft, 44, 0.001f, 44},   // up-turn of 0.7 truncates to nothing
        {Direction::upleft, 44, 0.1f, 45},     // 114 snaps back
        {Direction::upleft, 45, 0.1f, 45},     // on target: no row matches
        {Direction::upleft, 224, 0.1f, 154},   // down-turn
        {Direction::upleft, 225, 0.1f, 295},   // up-turn through 360
        {Direction::upleft, 350, 0.1f, 60},    // 420 is outside the snap interval: mod 360
        // up (90)
        {Direction::up, 270, 0.1f, 340},       // 270 > 269 turns up through 360
        {Direction::up, 269, 0.1f, 199},       // 269 turns down
        {Direction::up, 89, 0.1f, 90},         // 159 snaps
        {Direction::up, 360, 0.1f, 70},        // steps up from 360 and wraps
        {Direction::up, 300, 0.5f, 290},       // 650 overshoots the snap: mod 360
        // up-right (135)
        {Direction::upright, 314, 0.1f, 244},
        {Direction::upright, 315, 0.1f, 25},
        // right (180)
        {Direction::right, 0, 0.1f, 70},       // goright from 0 turns up
        {Direction::right, 179, 0.1f, 180},
        {Direction::right, 360, 0.1f, 0},      // only reduced to 0, no step
        {Direction::right, -10, 0.1f, -10},    // no row: left alone, mod keeps the sign
        // down-right (225)
        {Direction::downright, 45, 0.1f, 335}, // down through 0, wrapped
        {Direction::downright, 46, 0.1f, 116},
        {Direction::downright, 300, 0.1f, 230},
        // down (270)
        {Direction::down, 90, 0.1f, 20},       // godown from 90 turns down through 0
        {Direction::down, 91, 0.1f, 161},
        {Direction::down, 30, 0.1f, 320},
        {Direction::down, 265, 0.1f, 270},
        // down-left (315)
        {Direction::downleft, 135, 0.1f, 65},
        {Direction::downleft, 136, 0.1f, 206},
        {Direction::downleft, 310, 0.1f, 315},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(turnToward(c.d, c.from, c.dt), c.to) << "direction " << int(c.d) << " from " << c.from;
    }
}

TEST(TurningRule, TurnsSpreadOverFramesTheShorterWay) {
    int a = 270;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(a = turnToward(Direction::up, a, 0.05f));  // 35 a step
    EXPECT_EQ(seen, (std::vector<int>{305, 340, 15, 50}));
}

TEST(Checkdist, ThirtyFiveIsArrived) {
    EXPECT_FALSE(grallow::checkdist({0, 0, 0}, {35, 0, 0}));
    EXPECT_FALSE(grallow::checkdist({0, 0, 0}, {0, 35, 0}));  // height is ignored
    EXPECT_FALSE(grallow::checkdist({0, 0, 0}, {0, 500, 21}));
    EXPECT_TRUE(grallow::checkdist({0, 0, 0}, {21, 0, 28.1f}));
    EXPECT_TRUE(grallow::checkdist({10, 0, 10}, {10, 0, 45.01f}));
}

class MovementTest : public test::SimTest {
protected:
    grallow::Player* player() { return &match().t1players()[2]; }
    grallow::NameLabel* label() { return &match().playernames()[2]; }
    void go(Direction d, f32 dt) {
        grallow::go(d, player(), label(), grallow::MOVEMENT_SPEED, dt, &match().stat);
    }
    void put(f32 x, f32 z, int angle) {
        player()->setPosition({x, 7, z});
        player()->facingangle = angle;
    }
};

TEST_F(MovementTest, StepsBySpeedAndDiagonalsBySevenTenths) {
    put(0, 0, 90);  // player 2 of team 1 has speed 9: 180 units a second
    go(Direction::up, 0.5f);
    EXPECT_FLOAT_EQ(player()->getPosition().X, 90);
    go(Direction::downleft, 0.5f);
    EXPECT_FLOAT_EQ(player()->getPosition().X, 90 - 63);
    EXPECT_FLOAT_EQ(player()->getPosition().Z, 63);
    EXPECT_FLOAT_EQ(player()->getPosition().Y, 7);
    EXPECT_EQ(player()->getAnimationSpeed(), 30);
    EXPECT_EQ(label()->getPosition(), core::vector3df(27, 120, 63));  // height 120 whatever the player's Y
    EXPECT_EQ(player()->getRotation(), core::vector3df(0, f32(player()->facingangle), 0));
}

TEST_F(MovementTest, HeldInsideEveryLine) {
    // Ground 1: up 1440, down -1440, left 2070, right -2070.
    struct Case {
        Direction d;
        f32 x, z, wantX, wantZ;
    } cases[] = {
        {Direction::up, 1440, 0, 1440, 0},
        {Direction::down, -1430, 5, -1440, 5},
        {Direction::left, 0, 2069, 0, 2070},
        {Direction::right, 3, -2060, 3, -2070},
        {Direction::upleft, 1435, 2065, 1440, 2070},  // clamped on both axes at the corner
        {Direction::up, 0, 2500, 60, 2500},           // beyond a line it does not move along: stays
    };
    for (const Case& c : cases) {
        put(c.x, c.z, 0);
        go(c.d, 1 / 3.f);
        EXPECT_FLOAT_EQ(player()->getPosition().X, c.wantX) << int(c.d);
        EXPECT_FLOAT_EQ(player()->getPosition().Z, c.wantZ) << int(c.d);
    }
}

TEST_F(MovementTest, ZeroFrameTimeStillAnimatesRotatesAndCarriesTheLabel) {
    put(100, 200, 135);
    player()->setAnimationSpeed(1);
    go(Direction::right, 0);
    EXPECT_EQ(player()->getPosition(), core::vector3df(100, 7, 200));
    EXPECT_EQ(player()->facingangle, 135);
    EXPECT_EQ(player()->getAnimationSpeed(), 30);
    EXPECT_EQ(player()->getRotation(), core::vector3df(0, 135, 0));
    EXPECT_EQ(label()->getPosition(), core::vector3df(100, 120, 200));
    grallow::hold(player());
    EXPECT_EQ(player()->getAnimationSpeed(), 1);
    EXPECT_EQ(player()->getPosition(), core::vector3df(100, 7, 200));
}
