// Arc flights as the engine draws them: the ball leaves its start toward its
// target, moves evenly across the ground and passes through the start, the
// raised middle point and the end, for every kind of arc the game kicks.
#include <gtest/gtest.h>

#include <irrlicht.h>

#include "control/BallFlight.h"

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
    IrrlichtDevice* device = createDevice(video::EDT_NULL);
    ASSERT_NE(device, nullptr);
    scene::ISceneManager* smgr = device->getSceneManager();
    for (const Case& c : cases) {
        scene::ISceneNode* ball = smgr->addEmptySceneNode();
        ball->setPosition(c.from);
        const u32 start = 5000;
        ASSERT_TRUE(grallow::flyArc(smgr, ball, start, c.from, c.to, c.height, c.speed));
        const vector3df ground(c.to.X - c.from.X, 0, c.to.Z - c.from.Z);
        const f32 length = ground.getLength();
        const u32 duration = u32(2000 / c.speed);
        f32 lastProgress = 0;
        for (u32 t = 0; t <= duration + 50; t += 5) {
            ball->OnAnimate(start + t);
            const vector3df at = ball->getPosition();
            // Progress along the ground toward the target, 0 at the start and 1 at the end.
            const f32 progress = ground.dotProduct(vector3df(at.X - c.from.X, 0, at.Z - c.from.Z)) / (length * length);
            ASSERT_GE(progress, lastProgress - 1e-5f) << c.kick << " goes back at " << t << " ms";
            ASSERT_LE(progress, 1 + 1e-5f) << c.kick << " overshoots at " << t << " ms";
            lastProgress = progress;
        }
        EXPECT_TRUE((*ball->getAnimators().getLast())->hasFinished()) << c.kick;
        EXPECT_TRUE(ball->getPosition().equals(c.to, 0.01f)) << c.kick;
        ball->OnAnimate(start + u32(1000 / c.speed + 0.5f));
        const vector3df apex((c.from.X + c.to.X) / 2, c.height, (c.from.Z + c.to.Z) / 2);
        EXPECT_TRUE(ball->getPosition().equals(apex, 1.0f)) << c.kick;
        ball->OnAnimate(start);
        EXPECT_TRUE(ball->getPosition().equals(c.from, 0.01f)) << c.kick;
        ball->remove();
    }
    device->drop();
}
