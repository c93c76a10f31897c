#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "shell/GameTime.h"

using namespace irr;

// The engine's timer is process-wide; other tests leave it stopped.
TEST(GameTime, HeldTimeDoesNotCountAsGameTime) {
    IrrlichtDevice* device = createDevice(video::EDT_NULL);
    ASSERT_NE(device, nullptr);
    ITimer* timer = device->getTimer();
    int stops = 0;
    for (; timer->isStopped(); ++stops)
        timer->start();

    grallow::GameTime gameTime(timer);
    const u32 before = timer->getTime();
    gameTime.hold();
    gameTime.hold();  // holding twice needs one resume only
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(timer->getTime(), before);
    gameTime.resume();
    EXPECT_FALSE(timer->isStopped());
    EXPECT_LT(timer->getTime() - before, 250u);  // the 300 ms pause is not in it

    for (int i = 0; i < stops; ++i)
        timer->stop();
    device->drop();
}
