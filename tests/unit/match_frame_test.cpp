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
    EXPECT_EQ(s.selectedplayer, 0);
    EXPECT_EQ(s.lastFPS, -1);
    EXPECT_EQ(s.then, 1000u);
    EXPECT_EQ(s.timekeeper, 1000u);
    EXPECT_EQ(s.node2Position, core::vector3df(-30, 0, 0));
    const grallow::MatchScene& sc = match().scene;
    EXPECT_EQ(sc.pn, 11);
    EXPECT_EQ(sc.node2->getPosition(), core::vector3df(-2150, 1200, 0));
    EXPECT_EQ(sc.node2->getTarget(), core::vector3df(0, 0, 100));
    EXPECT_FLOAT_EQ(sc.node2->getFarValue(), 8000);
    EXPECT_EQ(sc.ball->getPosition(), core::vector3df(0, 0, 0));
    EXPECT_STREQ(sc.scoretable->getText(), L"00:00  Red: 0 - Blue: 0");
    EXPECT_STREQ(sc.playerlabel->getText(), sc.namearray1[0]);
    EXPECT_STREQ(sc.playerlabel2->getText(), sc.namearray2[0]);
}

TEST_F(SimTest, MatchSoundsAreTheAmbienceLoopThenTheWhistle) {
    match();
    auto* recorder = static_cast<sound::RecordingSoundEngine*>(engine);
    const std::vector<sound::PlayCall> played = recorder->takeStarted();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, "../../media/stad.wav");
    EXPECT_TRUE(played[0].looped);
    EXPECT_EQ(played[1].file, "../../media/duduk.wav");
    EXPECT_FALSE(played[1].looped);
    EXPECT_TRUE(played[1].track);
}

TEST_F(SimTest, FrameMeasuresTimeAndWritesTheWorkingCopiesBack) {
    run("dt 25");
    run("frames 1");
    grallow::MatchState& s = state();
    EXPECT_EQ(s.now, 1025u);
    EXPECT_FLOAT_EQ(s.frameDeltaTime, 0.025f);

    // A function that moves the working copies moves the nodes at the frame's end.
    grallow::MatchScene& sc = match().scene;
    s.nodePosition = core::vector3df(1, 2, 3);
    sc.ball->setPosition(core::vector3df(50, 0, 60));
    run("frames 1");
    EXPECT_EQ(s.ballPosition, core::vector3df(50, 0, 60));  // re-read from the node
    EXPECT_EQ(sc.t1players[0]->getPosition(), core::vector3df(-30, 0, 0));  // re-read, not the stale copy
    // The selected players run at speed 30 when drawn; the others stand at 1.
    EXPECT_EQ(sc.t1players[0]->getAnimationSpeed(), 30);
    EXPECT_EQ(sc.t2players[0]->getAnimationSpeed(), 30);
    EXPECT_EQ(sc.t1players[1]->getAnimationSpeed(), 1);
}

TEST_F(SimTest, StickIsScaledFromTheJoystickAxes) {
    run("joy axis 0 32767");
    run("joy axis 1 -32767");
    run("frames 1");
    EXPECT_FLOAT_EQ(state().moveHorizontal, 1.0f);
    EXPECT_FLOAT_EQ(state().moveVertical, 1.0f);  // pushing up is positive
}

TEST_F(SimTest, ClockTicksOncePerSecondOfGameTime) {
    run("dt 100");
    run("run 10000");
    // Ticks need more than 1000 ms: every 1100 ms at this frame length.
    EXPECT_EQ(state().second1 * 10 + state().second2, 9);
    run("dt 16");
    run("run 60000");
    EXPECT_EQ(state().minute2, 1);
    EXPECT_STREQ(match().scene.scoretable->getText(), grallow::scoreLine(state()).c_str());
}

TEST_F(SimTest, CaptionChangesOnlyWithTheFrameRate) {
    grallow::Match& m = match();
    grallow::updateCaption(m, 60);
    EXPECT_EQ(m.scene.caption, L"Grallow by Vintrel [Irrlicht NullDevice] FPS:60");
    m.scene.caption = L"untouched";
    grallow::updateCaption(m, 60);
    EXPECT_EQ(m.scene.caption, L"untouched");
    grallow::updateCaption(m, 59);
    EXPECT_EQ(m.scene.caption, L"Grallow by Vintrel [Irrlicht NullDevice] FPS:59");
    EXPECT_EQ(m.state.lastFPS, 59);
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
        EXPECT_EQ(sim.match().scene.pn, c.players) << c.lines.size();
        EXPECT_EQ(sim.match().scene.ground, c.ground) << c.lines.size();
    }
}
