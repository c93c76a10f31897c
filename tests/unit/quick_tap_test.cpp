// A key or button tapped between two frames (down and up before the frame
// looks) still acts, once; a held one acts once too.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "SimFixture.h"

namespace {

struct Control {
    const char* name;
    const char* down;  // script lines that press it
    const char* up;    // and let it go
    const char* setUp;  // what makes the press do something
    std::function<int(const grallow::Match&)> effect;  // changes once per action
};

// Each action's visible effect, counted so that a second action would show.
const Control controls[] = {
    {"team 1's S (kick-off)", "key KEY_KEY_S down", "key KEY_KEY_S up", "",
     [](const grallow::Match& m) { return m.state.goalguard ? 0 : 1; }},
    {"team 1's A (throw-in)", "key KEY_KEY_A down", "key KEY_KEY_A up", "set goalguard false\nset t1throwinguard true",
     [](const grallow::Match& m) { return m.state.t1throwinguard() ? 0 : 1; }},
    {"team 1's D (goal kick)", "key KEY_KEY_D down", "key KEY_KEY_D up", "set goalguard false\nset rightout true",
     [](const grallow::Match& m) { return m.state.rightout() ? 0 : 1; }},
    {"team 2's button 2 (change of player)", "joy button 2 down", "joy button 2 up", "",
     [](const grallow::Match& m) { return m.state.selectedplayer2(); }},
    {"team 2's button 3 (throw-in)", "joy button 3 down", "joy button 3 up",
     "set goalguard false\nset t2throwinguard true", [](const grallow::Match& m) { return m.state.t2throwinguard() ? 0 : 1; }},
    {"team 2's button 1 (goal kick)", "joy button 1 down", "joy button 1 up", "set goalguard false\nset leftout true",
     [](const grallow::Match& m) { return m.state.leftout() ? 0 : 1; }},
    {"the camera key", "key KEY_KEY_0 down", "key KEY_KEY_0 up", "",
     [](const grallow::Match& m) { return m.state.camera; }},
};

class QuickTap : public test::SimTest {};

// Runs each line of a script text.
void runScript(sim::Simulator& sim, const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            sim.execute(test::words(line));
}

TEST(QuickTapTable, ATapWithinOneFrameActsOnce) {
    for (const Control& c : controls) {
        std::ostringstream out;
        sim::Simulator sim(out);
        runScript(sim, std::string("frames 1\n") + c.setUp);  // the kick-off player takes the ball
        const int before = c.effect(sim.match());
        runScript(sim, std::string(c.down) + "\n" + c.up + "\nframes 1");
        const int after = c.effect(sim.match());
        EXPECT_NE(after, before) << c.name << ": the tap did nothing";
        runScript(sim, "frames 5");
        EXPECT_EQ(c.effect(sim.match()), after) << c.name << ": the tap acted again";
    }
}

TEST_F(QuickTap, AHeldKeyActsOnceAndAPressAfterItsReleaseAgain) {
    run("key KEY_KEY_0 down");
    run("frames 10");
    EXPECT_EQ(state().camera, 1);
    // Let go and pressed again before the next frame: a new press.
    run("key KEY_KEY_0 up");
    run("key KEY_KEY_0 down");
    run("frames 10");
    EXPECT_EQ(state().camera, 0);
    run("key KEY_KEY_0 up");
    run("frames 1");
    EXPECT_EQ(state().camera, 0);
}

} // namespace
