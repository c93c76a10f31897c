#include <gtest/gtest.h>

#include "SimFixture.h"
#include "pitch/GroundCatalogue.h"

using namespace irr;

namespace {

// What the selected player runs in one tick: MOVEMENT_SPEED for tickMs
// (3.2 units), and 0.7 of that along each axis on a diagonal.
const f32 straight = grallow::MOVEMENT_SPEED * f32(grallow::tickMs) / 1000;
const f32 diagonal = straight * 0.7f;

// Team 1's selected player 0 and team 2's selected player 0, with the
// kick-off cleared; each move is one tick.
class DirectionTest : public test::SimTest {
protected:
    void SetUp() override {
        run("set goalguard false");
        run("place t1 0 0 0 0");
        run("place t2 0 500 500 0");
        run("place ball 900 0 900");
    }
    core::vector3df moved1() {
        run("ticks 1");
        return match().t1players()[0].getPosition();
    }
    core::vector3df moved2() {
        run("ticks 1");
        return match().t2players()[0].getPosition() - core::vector3df(500, 0, 500);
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
        {{"KEY_UP", "KEY_DOWN"}, straight, 0},
        {{"KEY_LEFT", "KEY_RIGHT"}, 0, straight},
        {{"KEY_UP", "KEY_LEFT", "KEY_RIGHT"}, diagonal, diagonal},
        {{"KEY_DOWN", "KEY_RIGHT"}, -diagonal, -diagonal},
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
    expectNear(moved2(), 0, -straight);  // stick right runs right (-Z)
    run("place t2 0 500 500 0");
    stick(0, -32767);              // pushed up (axis Y negative)
    expectNear(moved2(), straight, 0);
}

TEST_F(DirectionTest, RestartsTurnTheControlsForBothTeams) {
    struct Case {
        const char* flag;
        const char* key;
        int stickX, stickY;  // the same direction on the stick
        f32 x, z;
    } cases[] = {
        {"upthrowinguard", "KEY_UP", 0, -32767, -straight, 0},
        {"uprightcorner", "KEY_LEFT", -32767, 0, 0, -straight},
        {"leftout", "KEY_UP", 0, -32767, 0, -straight},
        {"leftout", "KEY_RIGHT", 32767, 0, -straight, 0},
        {"leftout", "KEY_LEFT", -32767, 0, straight, 0},
        {"leftout", "KEY_DOWN", 0, 32767, 0, straight},
        {"rightout", "KEY_UP", 0, -32767, 0, straight},
        {"rightout", "KEY_RIGHT", 32767, 0, straight, 0},
        {"rightout", "KEY_LEFT", -32767, 0, -straight, 0},
        {"rightout", "KEY_DOWN", 0, 32767, 0, -straight},
        {"downthrowinguard", "KEY_UP", 0, -32767, straight, 0},  // the lower flags do not re-map
    };
    for (const Case& c : cases) {
        run(std::string("set ") + c.flag + " true");
        run("place t1 0 0 0 0");
        run("place t2 0 500 500 0");
        keys({c.key}, "down");
        stick(c.stickX, c.stickY);
        run("ticks 1");
        expectNear(match().t1players()[0].getPosition(), c.x, c.z);
        expectNear(match().t2players()[0].getPosition() - core::vector3df(500, 0, 500), c.x, c.z);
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
    EXPECT_EQ(state().passtime1(), 5000u);

    run("set goalguard false");
    const u32 next = state().now + grallow::tickMs;  // the next tick's time: not yet past
    run("set passtime1 " + std::to_string(next));
    expectNear(moved1(), 0, 0);
    EXPECT_EQ(state().passtime1(), next);
    expectNear(moved1(), straight, 0);  // the tick after: the control runs and resets the timer
    EXPECT_EQ(state().passtime1(), 0u);
}

TEST_F(DirectionTest, CarrierDribblesTheBallThirtyAhead) {
    grallow::Player* p = &match().t1players()[0];
    p->hasball = true;
    p->facingangle = 360;  // left, as a long run left can leave it
    keys({"KEY_LEFT"}, "down");
    run("ticks 1");
    EXPECT_EQ(p->facingangle, 360);
    expectNear(state().ballPosition, 0, straight + 30);  // player at Z 3.2, ball 30 ahead
    EXPECT_EQ(match().ball.position, state().ballPosition);
    // The label still stands where the tick began.
    EXPECT_EQ(match().playernames()[0].getPosition(), core::vector3df(0, 120, 0));

    keys({"KEY_LEFT"}, "up");
    keys({"KEY_UP"}, "down");
    run("ticks 1");  // turning up from 360 at 700 degrees a second: 371 → 11
    const int turned = int(700 * grallow::tickMs / 1000.0);
    EXPECT_EQ(p->facingangle, turned);
    const core::vector3df at = p->getPosition();
    const double a = turned * 3.14159265 / 180;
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
                                     "ground " + std::to_string(g.id),
                                     std::string("set goalguard false"), std::string("set selectedplayer 1"),
                                     std::string("place t1 1 200 300")})
                sim.execute(test::words(line));
            for (const char* key : w.keys)
                sim.execute(test::words(std::string("key ") + key + " down"));
            grallow::Player* runner = &sim.match().t1players()[1];
            const int ticks = 25;  // 400 ms: on the pitch, as ever
            sim.execute(test::words("ticks " + std::to_string(ticks)));
            const f32 step = ticks * (w.x && w.z ? diagonal : straight);
            EXPECT_NEAR(runner->getPosition().X, 200 + w.x * step, 0.01f) << g.id << " " << w.keys[0];
            EXPECT_NEAR(runner->getPosition().Z, 300 + w.z * step, 0.01f) << g.id << " " << w.keys[0];
            sim.execute(test::words("ticks " + std::to_string(60000 / grallow::tickMs)));  // a minute's run
            const grallow::PitchLines& l = g.lines;
            const f32 edgeX = w.x > 0 ? f32(l.upLine + g.floor.beyondSideLines)
                              : w.x < 0 ? f32(l.downLine - g.floor.beyondSideLines) : 200;
            const f32 edgeZ = w.z > 0 ? f32(l.leftLine + g.floor.beyondEndLines)
                              : w.z < 0 ? f32(l.rightLine - g.floor.beyondEndLines) : 300;
            EXPECT_EQ(runner->getPosition().X, edgeX) << g.id << " " << w.keys[0];
            EXPECT_EQ(runner->getPosition().Z, edgeZ) << g.id << " " << w.keys[0];
        }
}
