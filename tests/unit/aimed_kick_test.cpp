// Aimed kicks under the full rules: the direction held as D is struck picks
// the spot of the goal mouth, within a limit of the shooter's facing; and
// the figures count as shots only long kicks that are shots.
#include <gtest/gtest.h>

#include <cmath>

#include "SimFixture.h"
#include "control/KickAim.h"

namespace {

using namespace irr;

// Team 1's player 5, on the ball at (X, Z) facing `facing`, strikes D with
// `keys` held; nobody else is near.
struct AimedStrike {
    AimedStrike(const char* rules, f32 x, f32 z, int facing, const std::vector<std::string>& keys,
                bool fromHands = false)
        : sim(out) {
        for (const std::string& line : {std::string("rules ") + rules, std::string("set goalguard false"),
                                        std::string("events on"), std::string("ticks 1")})
            run(line);
        for (int i = 0; i < 11; ++i)
            if (i != 5)
                run("place t1 " + std::to_string(i) + " " + std::to_string(-1300 + 50 * i) + " -600");
        run("place t1 5 " + std::to_string(x) + " " + std::to_string(z) + " " + std::to_string(facing));
        run("set selectedplayer 5");
        const double a = facing * 3.14159265 / 180;
        run("place ball " + std::to_string(x + 30 * std::sin(a)) + " 0 " + std::to_string(z + 30 * std::cos(a)));
        sim.match().t1players()[5].hasball = true;
        if (fromHands)
            sim.match().state.teams[0].keeper.inHands = 5;
        for (const std::string& k : keys)
            run("key " + k + " down");
        run("key KEY_KEY_D down");
        run("ticks 1");
    }
    void run(const std::string& line) { sim.execute(test::words(line)); }
    // Where the flight crosses Z = `line`, across the pitch.
    f32 crossingX(f32 line) {
        const grallow::BallFlight& f = sim.match().ball.flight;
        return f.from.X + (f.to.X - f.from.X) * (line - f.from.Z) / (f.to.Z - f.from.Z);
    }
    int shots() { return sim.match().stats.teams[0].shots; }
    std::ostringstream out;
    sim::Simulator sim;
};

TEST(AimedKick, TheHeldDirectionPicksTheSpotOfTheGoalMouth) {
    // The left goal's posts stand at X 170 and -185, its line at Z 2070.
    struct Case {
        const char* held;
        std::vector<std::string> keys;
        f32 lowest, highest;
    } cases[] = {
        {"up: the up post's side", {"KEY_LEFT", "KEY_UP"}, 90, 165},
        {"nothing across: the middle", {"KEY_LEFT"}, -40, 30},
        {"down: the down post's side", {"KEY_LEFT", "KEY_DOWN"}, -180, -95},
    };
    for (const Case& c : cases) {
        AimedStrike kick("full", 0, 1500, 0, c.keys);
        ASSERT_TRUE(kick.sim.match().ball.flying) << c.held;
        const f32 x = kick.crossingX(2070);
        EXPECT_GT(x, c.lowest) << c.held;
        EXPECT_LT(x, c.highest) << c.held;
    }
}

TEST(AimedKick, AKickTurnsOnlySoFarFromTheKickersFacing) {
    // Facing up the pitch, beside the goal: holding left cannot bring the
    // kick round to the goal, which lies 90 degrees away.
    AimedStrike kick("full", -900, 1900, 90, {"KEY_LEFT"});
    const grallow::BallFlight& f = kick.sim.match().ball.flight;
    const double heading = std::atan2(f.to.X - f.from.X, f.to.Z - f.from.Z) * 180 / 3.14159265;
    EXPECT_GT(heading, 90 - grallow::maxAimDegrees - 12);
    EXPECT_LT(heading, 90);
}

TEST(AimedKick, TheDesignedMatchKicksWhereTheKickerFaces) {
    AimedStrike kick("designed", 0, 1500, 0, {"KEY_LEFT", "KEY_UP"});
    const grallow::BallFlight& f = kick.sim.match().ball.flight;
    const double heading = std::atan2(f.to.X - f.from.X, f.to.Z - f.from.Z) * 180 / 3.14159265;
    EXPECT_NEAR(heading, kick.sim.match().t1players()[5].facingangle, 0.1);
}

// Only a long kick toward the goal a side attacks that reaches its line,
// struck from outside the kicker's own penalty area, counts as a shot.
TEST(ShotFigures, ClearancesAndKicksShortOfTheLineAreNoShots) {
    struct Case {
        const char* kick;
        f32 z;
        bool fromHands;
        int shots;
    } cases[] = {
        {"from the edge of the box", 1450, false, 1},
        {"from the halfway line, short of the goal line", 0, false, 0},
        {"a clearance from his own penalty area", -1800, false, 0},
        {"out of a keeper's hands", 1450, true, 0},
    };
    for (const Case& c : cases) {
        AimedStrike kick("full", 0, c.z, 0, {}, c.fromHands);
        EXPECT_EQ(kick.shots(), c.shots) << c.kick;
    }
}

} // namespace
