/*
 * Checks where the camera stands and what it looks at, first the look point by itself, then whole
 * views reached through simulator script commands. The fixture reads the scene's camera node,
 * while match().camera holds the view a tick chose, so tests that read the node run frames first.
 * Ball place, flags and camera number carry over from one command to the next, which makes their
 * order part of a test.
 */
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "shell/Camera.h"

using namespace irr;

TEST(Cameralook, FollowsTheBallUntilTheLastQuarters) {
    struct Case {
        f32 z;
        int look;
    } cases[] = {{600.7f, 600}, {-0.5f, 0}, {-600.7f, -600}, {1035, 1035}, {1500, 1035}, {-5000, -1035}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(grallow::cameralook(c.z, 2070, -2070), c.look) << c.z;
    EXPECT_EQ(grallow::cameralook(700, 830, -830), 415);
    EXPECT_EQ(grallow::cameralook(-416, 830, -830), -415);
}

namespace {
class CameraTest : public test::SimTest {
protected:
    core::vector3df position() { return match().scene.node2->getPosition(); }
    core::vector3df target() { return match().scene.node2->getTarget(); }
};
} // namespace

TEST_F(CameraTest, BroadcastViewOnGroundOneAndToggle) {
    run("place ball 100 0 600.7");
    run("ticks 1");
    // The view the tick chose (the drawn camera trails it by up to a tick).
    EXPECT_EQ(match().camera.position, core::vector3df(-2016, 1200, 0));
    EXPECT_EQ(match().camera.target, core::vector3df(0, 0, 600));

    run("key KEY_KEY_0 down");
    run("frames 3");  // held: one toggle
    EXPECT_EQ(state().camera, 1);
    EXPECT_EQ(position(), core::vector3df(100 - 800, 500, 600.7f));
    EXPECT_EQ(target(), core::vector3df(100, 0, 600.7f));
    // A frame has to see the key up, or the second press would count as the first still held and
    // the camera would stay at 1.
    run("key KEY_KEY_0 up");
    run("frames 1");
    run("key KEY_KEY_0 down");
    run("frames 1");
    EXPECT_EQ(state().camera, 0);
}

TEST_F(CameraTest, StreetBroadcastView) {
    run("mode street");
    run("ground 7");
    run("place ball 0 0 -700");
    run("frames 1");
    EXPECT_EQ(position(), core::vector3df(-960, 800, 0));
    EXPECT_EQ(target(), core::vector3df(0, 0, -415));
}

TEST_F(CameraTest, RestartViewsOverrideTheChosenView) {
    struct Case {
        const char* flag;
        core::vector3df offset;
    } cases[] = {
        {"upthrowinguard", {800, 500, 0}},   {"uprightcorner", {800, 500, 0}},
        {"downleftcorner", {-800, 500, 0}},  {"downthrowinguard", {-800, 500, 0}},
        {"leftout", {200, 500, 800}},        {"rightout", {200, 500, -800}},
    };
    run("place ball 300 0 -200");
    // Clearing a flag before the next is set keeps one restart view in force at a time. For
    // leftout the camera stands at (300 + 200, 500, -200 + 800) = (500, 500, 600).
    for (const Case& c : cases) {
        run(std::string("set ") + c.flag + " true");
        run("frames 1");
        EXPECT_EQ(position(), core::vector3df(300, 0, -200) + c.offset) << c.flag;
        EXPECT_EQ(target(), core::vector3df(300, 0, -200)) << c.flag;
        run(std::string("set ") + c.flag + " false");
    }
    run("frames 1");
    EXPECT_EQ(position(), core::vector3df(-2016, 1200, 0));  // back to the chosen view
}

TEST_F(CameraTest, CelebrationViewThenTheFollowViewBack) {
    run("set goalguard false");
    run("set camera 1");
    run("dt 20");
    run("place ball 0 0 2100");
    run("frames 2");
    ASSERT_TRUE(state().t1scored());
    const core::vector3df scorer = match().t1players()[0].getPosition();
    // The view is set before the scorer's step of this frame.
    EXPECT_NEAR(position().Z, scorer.Z - 200, 1e-3);
    EXPECT_EQ(position().Y, 100);
    // Outlasts the celebration, so that the camera chosen before the goal takes over again.
    run("run 4100");
    ASSERT_FALSE(state().t1scored());
    run("frames 1");
    const core::vector3df ball = match().ball.position;
    EXPECT_EQ(position(), core::vector3df(ball.X - 800, 500, ball.Z));
}
