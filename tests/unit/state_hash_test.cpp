// The match's hash: the same match hashes the same at any frame length, a
// different one differently, and every kind of deciding field moves it
// while what only shows the match does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "match/StateHash.h"

namespace state_hash {

// The "hash tick N HEX" lines of a match the computer plays against itself.
std::string hashLines(std::vector<std::string> lines, int frameMs, int seconds) {
    std::ostringstream out;
    sim::Simulator sim(out);
    for (const char* line : {"cpu t1 on", "cpu t2 on", "events on"})
        lines.emplace_back(line);
    lines.push_back("dt " + std::to_string(frameMs));
    lines.push_back("run " + std::to_string(seconds * 1000));
    for (const std::string& line : lines)
        sim.execute(test::words(line));
    std::istringstream in(out.str());
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("hash tick ", 0) == 0)
            kept += line + "\n";
    return kept;
}

class StateHashMatch : public test::SimTest {};

} // namespace state_hash

using state_hash::StateHashMatch;

TEST(StateHash, TheSameMatchHashesAlikeAtAnyFrameLengthAndAnotherDoesNot) {
    for (const char* mode : {"mode classic", "mode street"}) {
        SCOPED_TRACE(mode);
        const std::string base = state_hash::hashLines({mode, "rules full"}, 16, 40);
        ASSERT_EQ(std::count(base.begin(), base.end(), '\n'), 40) << "one hash a second";
        EXPECT_EQ(state_hash::hashLines({mode, "rules full"}, 33, 40), base);
        EXPECT_EQ(state_hash::hashLines({mode, "rules full"}, 250, 40), base);
        EXPECT_NE(state_hash::hashLines({mode, "rules full", "seed 7"}, 16, 40), base);
        EXPECT_NE(state_hash::hashLines({mode, "rules designed"}, 16, 40), base);
    }
}

// Each change below is to something that decides how the match goes on;
// the camera only shows it.
TEST_F(StateHashMatch, EveryDecidingFieldMovesTheHash) {
    run("rules full");
    run("ticks 30");
    grallow::Match& m = match();
    struct Case {
        const char* what;
        std::function<void(grallow::Match&)> change;
        bool moves;
    } cases[] = {
        {"a player's place", [](grallow::Match& m) { auto p = m.t2players()[2].getPosition(); p.X += 0.01f; m.t2players()[2].setPosition(p); }, true},
        {"a player's facing", [](grallow::Match& m) { m.t1players()[5].facingangle += 1; }, true},
        {"the ball", [](grallow::Match& m) { m.ball.position.Z += 1; }, true},
        {"a match variable", [](grallow::Match& m) { m.state.passtime2() += 1; }, true},
        {"a slide", [](grallow::Match& m) { m.state.teams[1].slide.downUntil += 1; }, true},
        {"a keeper", [](grallow::Match& m) { m.state.teams[0].keeper.placed = irr::core::vector3df(1, 2, 3); }, true},
        {"a figure", [](grallow::Match& m) { m.stats.teams[1].corners += 1; }, true},
        {"the clock", [](grallow::Match& m) { m.ticks += 1; }, true},
        {"the camera", [](grallow::Match& m) { m.camera.position.Y += 100; }, false},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = grallow::stateHash(m);
        c.change(m);
        EXPECT_EQ(grallow::stateHash(m) != before, c.moves) << c.what;
    }
}
