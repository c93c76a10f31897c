#include <gtest/gtest.h>

#include "SimFixture.h"
#include "shell/MatchClock.h"
#include "shell/MatchFrame.h"
#include "sound/RecordingSoundEngine.h"

using namespace irr;
using test::SimTest;

TEST_F(SimTest, NewMatchStartsFromItsInitialState) {
    grallow::MatchState& s = state();
    EXPECT_TRUE(s.goalguard);
    EXPECT_EQ(s.pressedby, 1);
    EXPECT_EQ(s.selectedplayer(), 0);
    EXPECT_EQ(match().scene.lastFPS, -1);
    EXPECT_EQ(s.then, 0u);  // match time counts from kick-off, not from the device's timer
    EXPECT_EQ(s.timekeeper, 0u);
    EXPECT_EQ(s.node2Position(), core::vector3df(-30, 0, 0));
    const grallow::MatchScene& sc = match().scene;
    EXPECT_EQ(match().pn, 11);
    EXPECT_EQ(sc.node2->getPosition(), core::vector3df(-2150, 1200, 0));
    EXPECT_EQ(sc.node2->getTarget(), core::vector3df(0, 0, 100));
    EXPECT_FLOAT_EQ(sc.node2->getFarValue(), 8000);
    EXPECT_EQ(match().ball.position, core::vector3df(0, 0, 0));
    EXPECT_STREQ(sc.scoretable->getText(), L"00:00  Red: 0 - Blue: 0");
    EXPECT_STREQ(sc.playerlabel->getText(), match().namearray1()[0]);
    EXPECT_STREQ(sc.playerlabel2->getText(), match().namearray2()[0]);
}

TEST_F(SimTest, MatchSoundsAreTheAmbienceLoopThenTheWhistle) {
    match();
    auto* recorder = &sim.sounds();
    const std::vector<sound::PlayCall> played = recorder->takeStarted();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, "../../media/stad.wav");
    EXPECT_TRUE(played[0].looped);
    EXPECT_EQ(played[1].file, "../../media/duduk.wav");
    EXPECT_FALSE(played[1].looped);
    EXPECT_TRUE(played[1].track);
}

TEST_F(SimTest, FramesPlayWholeTicksAndKeepWhatIsLeftOver) {
    run("dt 25");
    run("frames 1");
    grallow::MatchState& s = state();
    EXPECT_EQ(match().ticks, 1u);
    EXPECT_EQ(s.now, 16u);
    EXPECT_FLOAT_EQ(s.frameDeltaTime, 0.016f);
    EXPECT_EQ(match().pendingMs, 9u);
    run("frames 1");  // 34 ms are due: two ticks
    EXPECT_EQ(match().ticks, 3u);
    EXPECT_EQ(match().pendingMs, 2u);

    // A stall plays a bounded number of ticks and lets the rest go, all but
    // the part of a tick left over, as after any frame.
    run("dt 10000");
    run("frames 1");
    EXPECT_EQ(match().ticks, 3u + grallow::maxTicksPerFrame);
    EXPECT_EQ(match().pendingMs, (2u + 10000u) % grallow::tickMs);
    run("dt 5");
    run("frames 2");  // 2 + 10 ms are not a tick yet
    EXPECT_EQ(match().ticks, 3u + grallow::maxTicksPerFrame);
    run("frames 1");  // 17 ms: one tick, 1 ms over
    EXPECT_EQ(match().ticks, 4u + grallow::maxTicksPerFrame);
    EXPECT_EQ(match().pendingMs, 1u);
}

TEST_F(SimTest, TickWritesTheWorkingCopiesBack) {
    grallow::MatchState& s = state();
    // A function that moves the working copies moves the players and the
    // ball at the tick's end.
    s.nodePosition() = core::vector3df(1, 2, 3);
    match().ball.position = core::vector3df(50, 0, 60);
    run("ticks 1");
    EXPECT_EQ(s.ballPosition, core::vector3df(50, 0, 60));  // re-read from the ball
    EXPECT_EQ(match().t1players()[0].getPosition(), core::vector3df(-30, 0, 0));  // re-read, not the stale copy
    // The selected players run at speed 30 when drawn; the others stand at 1.
    EXPECT_EQ(match().t1players()[0].getAnimationSpeed(), 30);
    EXPECT_EQ(match().t2players()[0].getAnimationSpeed(), 30);
    EXPECT_EQ(match().t1players()[1].getAnimationSpeed(), 1);
}

// The clock counts match time, so it shows the same at any frame length.
TEST(MatchClockFrames, ShowsTheSameTimeAtAnyFrameLength) {
    for (const char* dt : {"dt 7", "dt 16", "dt 100", "dt 250"}) {
        std::ostringstream out;
        sim::Simulator sim(out);
        for (const char* line : {dt, "run 61000"})
            sim.execute(test::words(line));
        const grallow::MatchState& s = sim.match().state;
        EXPECT_EQ(grallow::scoreLine(s), L"01:00  Red: 0 - Blue: 0") << dt;
        EXPECT_STREQ(sim.match().scene.scoretable->getText(), grallow::scoreLine(s).c_str());
    }
}

TEST_F(SimTest, CaptionChangesOnlyWithTheFrameRate) {
    grallow::ShownMatch& m = match();
    grallow::updateCaption(m, 60);
    EXPECT_EQ(m.scene.caption, L"Grallow by Vintrel [Irrlicht NullDevice] FPS:60");
    m.scene.caption = L"untouched";
    grallow::updateCaption(m, 60);
    EXPECT_EQ(m.scene.caption, L"untouched");
    grallow::updateCaption(m, 59);
    EXPECT_EQ(m.scene.caption, L"Grallow by Vintrel [Irrlicht NullDevice] FPS:59");
    EXPECT_EQ(m.scene.lastFPS, 59);
}

// As in the game, street mode plays on the street ground; a script may
// still choose another ground on purpose.
TEST(SimSetUp, StreetMatchHasThreeASideOnTheStreetGroundUnlessAGroundIsGiven) {
    struct Case {
        std::vector<const char*> lines;
        int players;
        unsigned ground;
    } cases[] = {
        {{"mode street"}, 3, 7},
        {{"mode street", "ground 1"}, 3, 1},
        {{"ground 3", "mode street"}, 3, 3},
        {{"mode classic"}, 11, 1},
        {{}, 11, 1},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator sim(out);
        for (const char* line : c.lines)
            sim.execute(test::words(line));
        EXPECT_EQ(sim.match().pn, c.players) << c.lines.size();
        EXPECT_EQ(sim.match().ground, c.ground) << c.lines.size();
    }
}
