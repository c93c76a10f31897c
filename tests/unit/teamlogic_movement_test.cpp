// The movement rule on a real player: when he steps, which way, and when he
// is held.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "teamlogic/MovementRule.h"

using namespace irr;
using grallow::followTarget;

namespace {

class MovementRuleTest : public test::SimTest {
protected:
    void SetUp() override { state().frameDeltaTime = 0.01f; }

    // Player 3 of team 1 at (100, 200) with a target (dX, dZ) away; returns
    // the signs of his step, or (0, 0) when he was held.
    core::vector2di stepFor(f32 dX, f32 dZ, bool selected = false) {
        grallow::Player* p = &match().t1players()[3];
        const core::vector3df from(100, 0, 200);
        p->setPosition(from);
        p->setAnimationSpeed(7);
        followTarget(p, &match().playernames()[3], from + core::vector3df(dX, 0, dZ), selected,
                     grallow::MOVEMENT_SPEED, state().frameDeltaTime, &match().stat);
        const core::vector3df moved = p->getPosition() - from;
        const bool held = moved == core::vector3df(0, 0, 0);
        EXPECT_EQ(p->getAnimationSpeed(), held ? 1 : 30);
        return {(moved.X > 0) - (moved.X < 0), (moved.Z > 0) - (moved.Z < 0)};
    }
};

} // namespace

TEST_F(MovementRuleTest, StepsAlongEachAxisBeyondThirty) {
    struct Case {
        f32 dX, dZ;
        int sx, sz;  // expected step signs; (0, 0) held
    } cases[] = {
        {30, 30, 0, 0},     // 42.4 away, yet no axis beyond 30
        {36, 0, 1, 0},      // up
        {31, 0, 0, 0},      // within 35
        {31, -31, 1, -1},   // up-right
        {0, -36, 0, -1},    // right
        {0, 36, 0, 1},      // left
        {-36, 0, -1, 0},    // down
        {31, 31, 1, 1},     // up-left
        {-31, 31, -1, 1},   // down-left
        {-31, -31, -1, -1}, // down-right
        {36, 30, 1, 0},     // one axis within tolerance: straight up
        {-30, -36, 0, -1},  // straight right
        {0, 35, 0, 0},      // exactly 35: arrived, though the axis is beyond 30
        {-21, 28, 0, 0},    // exactly 35 on a slant
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepFor(c.dX, c.dZ), core::vector2di(c.sx, c.sz)) << "offset (" << c.dX << ", " << c.dZ << ")";
}

TEST_F(MovementRuleTest, SelectedPlayerIsHeldHoweverFar) {
    EXPECT_EQ(stepFor(800, -900, true), core::vector2di(0, 0));
}
