#include <gtest/gtest.h>

#include "SimFixture.h"
#include "pitch/GroundCatalogue.h"

using namespace irr;

namespace {

// Team 1's selected player 0 and team 2's selected player 0, with the
// kick-off cleared, on 100 ms frames: the selected run 20 units a frame.
class DirectionTest : public test::SimTest {
protected:
    void SetUp() override {
        run("dt 100");
        run("set goalguard false");
        run("place t1 0 0 0 0");
        run("place t2 0 500 500 0");
        run("place ball 900 0 900");
    }
    core::vector3df moved1() {
        run("frames 1");
        return match().scene.t1players[0]->getPosition();
    }
    core::vector3df moved2() {
        run("frames 1");
        return match().scene.t2players[0]->getPosition() - core::vector3df(500, 0, 500);
    }
    void keys(std::initializer_list<const char*> names, const char* how) {
        for (const char* k : names)
            run(std::string("key ") + k + " " + how);
    }
    void stick(int x, int y) {
        run("joy axis 0 " + std::to_string(x));
        run("joy axis 1 " + std::to_string(y));
    }
};

void expectNear(const core::vector3df& got, f32 x, f32 z) {
    EXPECT_NEAR(got.X, x, 1e-3) << got.X << "," << got.Z;
    EXPECT_NEAR(got.Z, z, 1e-3) << got.X << "," << got.Z;
}

} // namespace

TEST_F(DirectionTest, KeyChainPrefersUpAndLeft) {
    struct Case {
        std::initializer_list<const char*> held;
        f32 x, z;
    } cases[] = {
        {{"KEY_UP", "KEY_DOWN"}, 20, 0},
        {{"KEY_LEFT", "KEY_RIGHT"}, 0, 20},
        {{"KEY_UP", "KEY_LEFT", "KEY_RIGHT"}, 14, 14},
        {{"KEY_DOWN", "KEY_RIGHT"}, -14, -14},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        run("place t1 0 0 0 0");
        keys(c.held, "down");
        expectNear(moved1(), c.x, c.z);
        keys(c.held, "up");
    }
}

TEST_F(DirectionTest, StickDeadZoneIsStrict) {
    const int edge = 1638;  // 1638 / 32767 is just below 0.05; 1639 just above
    stick(edge, 0);
    expectNear(moved2(), 0, 0);
    stick(edge + 1, 0);
    expectNear(moved2(), 0, -20);  // stick right runs right (-Z)
    run("place t2 0 500 500 0");
    stick(0, -32767);              // pushed up (axis Y negative)
    expectNear(moved2(), 20, 0);
}

TEST_F(DirectionTest, RestartsTurnTheControlsForBothTeams) {
    struct Case {
        const char* flag;
        const char* key;
        int stickX, stickY;  // the same direction on the stick
        f32 x, z;
    } cases[] = {
        {"upthrowinguard", "KEY_UP", 0, -32767, -20, 0},
        {"uprightcorner", "KEY_LEFT", -32767, 0, 0, -20},
        {"leftout", "KEY_UP", 0, -32767, 0, -20},
        {"leftout", "KEY_RIGHT", 32767, 0, -20, 0},
        {"leftout", "KEY_LEFT", -32767, 0, 20, 0},
        {"leftout", "KEY_DOWN", 0, 32767, 0, 20},
        {"rightout", "KEY_UP", 0, -32767, 0, 20},
        {"rightout", "KEY_RIGHT", 32767, 0, 20, 0},
        {"rightout", "KEY_LEFT", -32767, 0, -20, 0},
        {"rightout", "KEY_DOWN", 0, 32767, 0, -20},
        {"downthrowinguard", "KEY_UP", 0, -32767, 20, 0},  // the lower flags do not re-map
    };
    for (const Case& c : cases) {
        run(std::string("set ") + c.flag + " true");
        run("place t1 0 0 0 0");
        run("place t2 0 500 500 0");
        keys({c.key}, "down");
        stick(c.stickX, c.stickY);
        run("frames 1");
        expectNear(match().scene.t1players[0]->getPosition(), c.x, c.z);
        expectNear(match().scene.t2players[0]->getPosition() - core::vector3df(500, 0, 500), c.x, c.z);
        keys({c.key}, "up");
        stick(0, 0);
        run(std::string("set ") + c.flag + " false");
    }
}

TEST_F(DirectionTest, KickOffAndPassHoldThePlayerAndKeepTheTimer) {
    keys({"KEY_UP"}, "down");
    run("set goalguard true");
    run("set passtime1 5000");
    expectNear(moved1(), 0, 0);
    EXPECT_EQ(state().passtime1, 5000u);

    run("set goalguard false");
    run("set passtime1 1200");  // the next frame is at 1200: not yet past
    expectNear(moved1(), 0, 0);
    EXPECT_EQ(state().passtime1, 1200u);
    expectNear(moved1(), 20, 0);  // 1300: the control runs and resets the timer
    EXPECT_EQ(state().passtime1, 0u);
}

TEST_F(DirectionTest, CarrierDribblesTheBallThirtyAhead) {
    grallow::Player* p = match().scene.t1players[0];
    p->hasball = true;
    p->facingangle = 360;  // left, as a long run left can leave it
    keys({"KEY_LEFT"}, "down");
    run("frames 1");
    EXPECT_EQ(p->facingangle, 360);
    expectNear(state().ballPosition, 0, 50);  // player at Z 20, ball 30 ahead
    EXPECT_EQ(match().scene.ball->getPosition(), state().ballPosition);
    // The label still stands where the frame began.
    EXPECT_EQ(match().scene.playernames[0]->getPosition(), core::vector3df(0, 120, 0));

    keys({"KEY_LEFT"}, "up");
    keys({"KEY_UP"}, "down");
    run("frames 1");  // turning up from 360: 430 → 70
    EXPECT_EQ(p->facingangle, 70);
    const core::vector3df at = p->getPosition();
    const double a = 70 * 3.14159265 / 180;
    EXPECT_NEAR(state().ballPosition.X, at.X + 30 * std::sin(a), 1e-3);
    EXPECT_NEAR(state().ballPosition.Z, at.Z + 30 * std::cos(a), 1e-3);
}

// A selected player runs freely over the pitch and its surroundings, and no
// further than the ground's floor, on every ground and in every direction.
TEST(DirectionControl, SelectedPlayersStayOnTheGroundsFloor) {
    struct Way {
        std::vector<const char*> keys;
        int x, z;  // -1, 0 or +1: toward which edges of the floor
    } ways[] = {
        {{"KEY_UP"}, 1, 0},    {{"KEY_DOWN"}, -1, 0},  {{"KEY_LEFT"}, 0, 1},
        {{"KEY_RIGHT"}, 0, -1}, {{"KEY_UP", "KEY_LEFT"}, 1, 1}, {{"KEY_DOWN", "KEY_RIGHT"}, -1, -1},
    };
    for (const grallow::Ground& g : grallow::groundCatalogue)
        for (const Way& w : ways) {
            std::ostringstream out;
            sim::Simulator sim(out);
            const bool street = g.id == 7;
            // Player 1 stands clear of the ball on the centre spot and runs without it.
            for (std::string line : {std::string("mode ") + (street ? "street" : "classic"),
                                     "ground " + std::to_string(g.id), std::string("dt 100"),
                                     std::string("set goalguard false"), std::string("set selectedplayer 1"),
                                     std::string("place t1 1 200 300")})
                sim.execute(test::words(line));
            for (const char* key : w.keys)
                sim.execute(test::words(std::string("key ") + key + " down"));
            grallow::Player* runner = sim.match().scene.t1players[1];
            sim.execute(test::words("frames 5"));  // half a second: on the pitch, as ever
            const f32 straight = 100, diagonal = f32(100 * 0.7);
            const f32 step = w.x && w.z ? diagonal : straight;
            EXPECT_NEAR(runner->getPosition().X, 200 + w.x * step, 0.01f) << g.id << " " << w.keys[0];
            EXPECT_NEAR(runner->getPosition().Z, 300 + w.z * step, 0.01f) << g.id << " " << w.keys[0];
            sim.execute(test::words("frames 600"));  // a minute's run
            const grallow::PitchLines& l = g.lines;
            const f32 edgeX = w.x > 0 ? f32(l.upLine + g.floor.beyondSideLines)
                              : w.x < 0 ? f32(l.downLine - g.floor.beyondSideLines) : 200;
            const f32 edgeZ = w.z > 0 ? f32(l.leftLine + g.floor.beyondEndLines)
                              : w.z < 0 ? f32(l.rightLine - g.floor.beyondEndLines) : 300;
            EXPECT_EQ(runner->getPosition().X, edgeX) << g.id << " " << w.keys[0];
            EXPECT_EQ(runner->getPosition().Z, edgeZ) << g.id << " " << w.keys[0];
        }
}
