// When a menu at rest is drawn again and how long it sleeps: at once for a
// change, on the clock for what changes by itself, never while the window
// is not active, and never longer than the pads may wait.
#include "shell/MenuRedraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using grallow::MenuRedraw;
using grallow::RedrawTimes;

// Times far apart, so that each rule's share of a case is plain.
constexpr RedrawTimes apart{.settleMs = 400, .blinkMs = 350, .safetyMs = 1000, .padPollMs = 50};

// A menu drawn once at `t` and left alone since.
MenuRedraw restingSince(std::uint32_t t) {
    MenuRedraw redraw(apart);
    redraw.drawn(t);
    return redraw;
}

TEST(MenuRedraw, TheFirstFrameIsDueAtOnceAndAnUntouchedMenuRestsTillTheSafetyRedraw) {
    MenuRedraw redraw(apart);
    EXPECT_TRUE(redraw.due(5000));
    EXPECT_EQ(redraw.sleepMs(5000), 0u);
    redraw.drawn(5000);
    EXPECT_FALSE(redraw.due(5001));
    EXPECT_EQ(redraw.sleepMs(5001), 50u);  // the pads are read meanwhile
    EXPECT_FALSE(redraw.due(5999));
    EXPECT_EQ(redraw.sleepMs(5980), 20u);
    EXPECT_TRUE(redraw.due(6000));
    redraw.drawn(6000);
    EXPECT_FALSE(redraw.due(6500));
}

TEST(MenuRedraw, InputIsDrawnAtOnceAndFramesKeepComingWhileItSettles) {
    MenuRedraw redraw = restingSince(1000);
    redraw.changed(1200);
    EXPECT_TRUE(redraw.due(1200));
    redraw.drawn(1200);
    for (std::uint32_t t : {1217u, 1400u, 1599u}) {
        EXPECT_TRUE(redraw.due(t)) << t;
        redraw.drawn(t);
    }
    redraw.drawn(1600);
    EXPECT_FALSE(redraw.due(1617));
    EXPECT_EQ(redraw.sleepMs(1617), 50u);
}

TEST(MenuRedraw, AFocusedEditBoxIsDrawnAtItsBlinkRate) {
    MenuRedraw redraw = restingSince(1000);
    redraw.blinking(true);
    EXPECT_FALSE(redraw.due(1349));
    EXPECT_EQ(redraw.sleepMs(1320), 30u);
    EXPECT_TRUE(redraw.due(1350));
    redraw.drawn(1350);
    EXPECT_FALSE(redraw.due(1699));
    EXPECT_TRUE(redraw.due(1700));
    redraw.blinking(false);
    EXPECT_FALSE(redraw.due(1700));
}

TEST(MenuRedraw, ATimedChangeIsDrawnWhenItComesThenForgotten) {
    MenuRedraw redraw = restingSince(1000);
    redraw.wakeAt(1230);
    redraw.wakeAt(1500);  // a later one waits for the earlier
    EXPECT_EQ(redraw.sleepMs(1210), 20u);
    EXPECT_FALSE(redraw.due(1229));
    EXPECT_TRUE(redraw.due(1230));
    redraw.drawn(1230);
    EXPECT_FALSE(redraw.due(1600));
    EXPECT_EQ(redraw.sleepMs(1600), 50u);
}

TEST(MenuRedraw, AHeldMouseButtonDrawsEveryFrame) {
    MenuRedraw redraw = restingSince(1000);
    redraw.held(true);
    for (std::uint32_t t : {1001u, 1017u, 1034u}) {
        EXPECT_TRUE(redraw.due(t)) << t;
        redraw.drawn(t);
    }
    redraw.held(false);
    EXPECT_FALSE(redraw.due(1051));
}

TEST(MenuRedraw, NothingIsDrawnWhileTheWindowIsInactiveAndAFrameIsDueWhenItIsActiveAgain) {
    MenuRedraw redraw = restingSince(1000);
    redraw.windowActive(false);
    redraw.changed(1100);
    redraw.held(true);
    for (std::uint32_t t : {1100u, 2500u, 9000u}) {
        EXPECT_FALSE(redraw.due(t)) << t;
        EXPECT_EQ(redraw.sleepMs(t), 50u) << t;  // no spinning, the pads still read
    }
    redraw.held(false);
    redraw.windowActive(true);
    EXPECT_TRUE(redraw.due(9001));
    redraw.drawn(9001);
    redraw.windowActive(true);  // still active: nothing new
    EXPECT_FALSE(redraw.due(9500));
}

TEST(MenuRedraw, TheClockWrappingRoundChangesNothing) {
    constexpr std::uint32_t last = std::numeric_limits<std::uint32_t>::max() - 100;
    MenuRedraw redraw = restingSince(last);
    EXPECT_FALSE(redraw.due(last + 50));
    EXPECT_FALSE(redraw.due(last + 999));  // past zero
    EXPECT_EQ(redraw.sleepMs(last + 980), 20u);
    EXPECT_TRUE(redraw.due(last + 1000));
    redraw.changed(last + 1000);
    redraw.drawn(last + 1000);
    EXPECT_TRUE(redraw.due(last + 1300));   // still settling across the wrap
    redraw.drawn(last + 1400);
    EXPECT_FALSE(redraw.due(last + 1450));
}

} // namespace
