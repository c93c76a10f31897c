// The referee judges where the ball left the pitch, not where a frame
// happens to find it: the same kick gets the same decision, and exactly one
// restart, whatever the frame length.
#include <gtest/gtest.h>

#include "RefereeFixture.h"

using namespace irr;
using core::vector3df;

// Each case starts a new simulator, sets the ball flying in a straight line and steps one frame at
// a time until the decision is no longer "play on". The three frame lengths put the crossing at
// different moments between frames, and the decision must come out the same. Ten further frames
// then give a second restart the chance to show up in the pending count.
TEST(Referee, TheSameKickGetsTheSameDecisionAtAnyFrameLength) {
    struct Case {
        const char* kick;
        // The crossing settles the decision, not the end point: 570,1870 to 90,2170 meets the end
        // line at Z 2070 two thirds of the way, where X is 250, outside the post at 170, though
        // the flight ends at X 90.
        vector3df from, to;
        u32 ms;
        int pressedby;
        const char* decision;
    } cases[] = {
        {"over the end line wide of the post, then into the goal box through its side",
         {570, 0, 1870}, {90, 0, 2170}, 400, 1, "leftout"},
        {"over the end line beside the corner, on beyond the side line",
         {1200, 0, 1900}, {1700, 0, 2300}, 300, 2, "upleftcorner"},
        {"over the side line, on far beyond the end line", {1300, 0, 1800}, {1700, 0, 2300}, 300, 1,
         "up throw-in team 2"},
        {"over the down side line near the right end", {-1300, 0, -1700}, {-1800, 0, -2400}, 300, 2,
         "down throw-in team 1"},
        {"through the goal mouth and out behind the goal in one flight", {0, 0, 1950}, {-50, 0, 2400}, 200, 1,
         "goal team 1"},
    };
    for (const Case& c : cases)
        for (u32 dt : {16u, 97u, 250u}) {
            std::ostringstream out;
            sim::Simulator fresh(out);
            for (const std::string& line :
                 {"dt " + std::to_string(dt), std::string("set goalguard false"),
                  "set pressedby " + std::to_string(c.pressedby),
                  "place ball " + std::to_string(c.from.X) + " 0 " + std::to_string(c.from.Z)})
                fresh.execute(test::words(line));
            auto& m = fresh.match();
            m.t1players()[m.state.selectedplayer()].hasball = false;  // only `pressedby` names the kicker
            m.ball.fly(grallow::BallFlight::straightLine(m.state.now, c.from, c.to, c.ms));
            // The cap ends a case that never gets a decision; even at 16 ms, 100 frames outlast
            // the longest flight of 400 ms.
            for (int frame = 0; frame < 100 && test::decisionOf(m.state) == "play on"; ++frame)
                fresh.execute(test::words("frames 1"));
            fresh.execute(test::words("frames 10"));  // and nothing more follows
            EXPECT_EQ(test::decisionOf(m.state), c.decision) << c.kick << " at " << dt << " ms";
            EXPECT_EQ(test::pendingRestarts(m.state), 1) << c.kick << " at " << dt << " ms";
        }
}
