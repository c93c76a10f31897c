/*
 * Puts the ball over a line and checks the restart the referee sets up: who takes it, where he,
 * the receiver and the ball stand, which way they face, who is selected and what is heard. The
 * restart goes against the team in pressedby, so that value must be set before the frame in which
 * the ball is seen out. The table tests build a new simulator for each row, so nothing carries
 * over between cases; the others go through the RefereeTest fixture and its start and ballOut.
 */
#include <gtest/gtest.h>

#include "RefereeFixture.h"

using namespace irr;
using test::RefereeTest;

TEST(Referee, ClassicGoalKicksAtBothEnds) {
    // Row one: the ball is beyond z 2070 with pressedby 1, so team 2 kicks from 2070 * 0.93 =
    // 1925.1, its keeper at 1955.1 and its receiver at 1345.5. Facing 180 looks towards lower z
    // and 0 towards higher z, so keeper and receiver face each other.
    struct Case {
        f32 x, z;
        int pressedby, team;
        f32 ballZ, keeperZ, receiverZ;
        int keeperFacing, receiverFacing;
    } cases[] = {
        {600, 2100, 1, 2, f32(2070 * 0.93), f32(2070 * 0.93 + 30), f32(2070 * 0.65), 180, 0},
        {-600, -2100, 2, 1, f32(-2070 * 0.93), f32(-2070 * 0.93 - 30), f32(-2070 * 0.65), 0, 180},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator fresh(out);
        for (const std::string& line : {std::string("dt 16"), std::string("set goalguard false"),
                                        "set pressedby " + std::to_string(c.pressedby),
                                        "place ball " + std::to_string(c.x) + " 0 " + std::to_string(c.z),
                                        std::string("frames 1")})
            fresh.execute(test::words(line));
        auto& m = fresh.match();
        grallow::Player* kickers = c.team == 1 ? m.t1players() : m.t2players();
        EXPECT_EQ(m.ball.position, core::vector3df(f32(1440 * 0.2), 0, c.ballZ));
        EXPECT_EQ(kickers[10].getPosition(), core::vector3df(288, 0, c.keeperZ));  // 30 behind the ball
        EXPECT_EQ(kickers[10].facingangle, c.keeperFacing);
        EXPECT_EQ(kickers[8].getPosition(), core::vector3df(504, 0, c.receiverZ));
        EXPECT_EQ(kickers[8].facingangle, c.receiverFacing);
        EXPECT_EQ(c.team == 1 ? m.state.selectedplayer() : m.state.selectedplayer2(), 8);
        EXPECT_EQ(c.team == 1 ? m.state.selectedplayer2() : m.state.selectedplayer(), 0);
        // Team 2 stands as for its own kick-off, whichever end.
        EXPECT_EQ(m.t2players()[0].getPosition(), core::vector3df(-30, 0, 0));
        EXPECT_EQ(m.t2players()[1].getPosition(), core::vector3df(150, 0, 0));
        EXPECT_TRUE(!m.ball.flying);
        auto* rec = &fresh.sounds();
        // Nothing emptied the sound list since the simulator began, so only the last entry is
        // compared.
        const std::vector<sound::PlayCall> played = rec->takeStarted();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().file, "../../media/duduk.wav");
    }
}

TEST_F(RefereeTest, StreetGoalKickMovesOnlyKeeperAndReceiver) {
    start("street", "7");
    // Copied before the ball goes out, to show that player 0 of either team is left where he was.
    const core::vector3df t1Before = t1(0)->getPosition();
    const core::vector3df t2Before = t2(0)->getPosition();
    ballOut(300, 0, 900, 1);
    ASSERT_EQ(decision(), "leftout");
    EXPECT_EQ(t2(2)->getPosition(), core::vector3df(154, 0, f32(830 * 0.93 + 30)));
    EXPECT_EQ(t2(1)->getPosition(), core::vector3df(f32(770 * 0.35), 0, f32(830 * 0.65)));
    EXPECT_EQ(state().selectedplayer2(), 1);
    EXPECT_EQ(t1(0)->getPosition(), t1Before);
    EXPECT_EQ(t2(0)->getPosition(), t2Before);
    EXPECT_EQ(state().selectedplayer(), 0);
}

TEST_F(RefereeTest, ClassicCornerPlacesTakerOutsideAndSelectsTheFarPlayer) {
    start();
    // Team 1 gets the corner on the side where the ball went out: x 400 is positive, so the corner
    // is at x 1440. The taker stands at z 2100, 30 beyond the line, and the selected player 3
    // waits at (1152, 1449).
    t1(0)->hasball = false;
    ballOut(400, 0, 2150, 2);
    ASSERT_EQ(decision(), "upleftcorner");
    EXPECT_EQ(t1(2)->getPosition(), core::vector3df(1440, 0, 2100));
    EXPECT_EQ(t1(2)->facingangle, 180);
    EXPECT_EQ(t1(1)->getPosition(), core::vector3df(144, 0, f32(2070 * 0.8)));
    EXPECT_EQ(t1(3)->getPosition(), core::vector3df(f32(1440 * 0.8), 0, f32(2070 * 0.7)));
    EXPECT_EQ(t1(3)->facingangle, 270);
    EXPECT_EQ(state().selectedplayer(), 3);
    EXPECT_EQ(match().ball.position, core::vector3df(1440, 0, 2070));
    EXPECT_TRUE(sounds().empty());  // no whistle for a classic corner

    // The corner spot lies on both lines: nothing fires for it.
    run("frames 5");
    EXPECT_EQ(decision(), "upleftcorner");
    EXPECT_EQ(match().ball.position, core::vector3df(1440, 0, 2070));
}

TEST_F(RefereeTest, StreetCornersCountAndTheThirdIsAGoal) {
    start("street", "7");
    // The count runs 1, 2, 0, 1 and the score 0, 0, 1, 1: the third corner adds the goal and
    // starts the count again, and the fourth adds only to the count.
    for (int corner = 1; corner <= 4; ++corner) {
        // Cleared each time, so that the leftout read below comes from this corner and not from
        // the one before.
        run("set leftout false");
        ballOut(-300, 0, 850, 2);
        EXPECT_EQ(decision(), "leftout") << corner;
        EXPECT_EQ(sounds(), std::vector<std::string>{"duduk.wav"}) << corner;
        EXPECT_EQ(state().t1cornercount(), corner % 3) << corner;
        EXPECT_EQ(state().t1score(), corner >= 3 ? 1 : 0) << corner;
        // The point is added without the flags of a scored goal.
        EXPECT_FALSE(state().goalguard);
        EXPECT_FALSE(state().t1scored());
    }
}

TEST(Referee, ThrowInsOnBothLines) {
    // The thrower stands 30 outside the line and the receiver at 0.7 of its distance: 1440 gives
    // 1470 and 1008. The street's two sides differ, 770 on the positive side and 800 on the
    // negative, hence 539 and -560. A classic ball is held at height 60, 10 inside the line; a
    // street ball lies on it. The field whistles counts every sound started.
    struct Case {
        const char* mode;
        const char* ground;
        f32 x, z;
        int pressedby;
        int thrower, receiver;
        core::vector3df throwerAt, receiverAt, ballAt;
        int whistles;
    } cases[] = {
        {"classic", "1", 1500, 700, 2, 2, 1, {1470, 0, 700}, {1008, 0, 700}, {1430, 60, 700}, 2},
        {"classic", "1", -1500, -700, 1, 5, 0, {-1470, 0, -700}, {-1008, 0, -700}, {-1430, 60, -700}, 1},
        {"street", "7", 800, 100, 1, 1, 2, {800, 0, 100}, {539, 0, 100}, {770, 0, 100}, 0},
        {"street", "7", -850, -100, 2, 0, 2, {-830, 0, -100}, {-560, 0, -100}, {-800, 0, -100}, 0},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator fresh(out);
        for (const std::string& line :
             {std::string("mode ") + c.mode, std::string("ground ") + c.ground, std::string("dt 16"),
              std::string("set goalguard false"), "set pressedby " + std::to_string(c.pressedby)})
            fresh.execute(test::words(line));
        auto* rec = &fresh.sounds();
        // Drops the sounds of the setup, so the count below covers only placing the ball and the
        // one frame.
        rec->takeStarted();
        fresh.execute(test::words("place ball " + std::to_string(c.x) + " 0 " + std::to_string(c.z)));
        fresh.execute(test::words("frames 1"));
        auto& m = fresh.match();
        const int team = c.pressedby == 1 ? 2 : 1;
        grallow::Player* throwers = team == 1 ? m.t1players() : m.t2players();
        const bool up = c.x > 0;
        EXPECT_EQ(up ? m.state.upthrowinguard : m.state.downthrowinguard, true);
        EXPECT_EQ(team == 1 ? m.state.t1throwinguard() : m.state.t2throwinguard(), true);
        EXPECT_EQ(throwers[c.thrower].getPosition(), c.throwerAt) << c.mode << c.x;
        EXPECT_EQ(throwers[c.receiver].getPosition(), c.receiverAt) << c.mode << c.x;
        EXPECT_EQ(throwers[c.thrower].facingangle, up ? 270 : 90);
        EXPECT_EQ(throwers[c.receiver].facingangle, up ? 90 : 270);
        EXPECT_EQ(team == 1 ? m.state.selectedplayer() : m.state.selectedplayer2(), c.receiver);
        EXPECT_EQ(m.ball.position, c.ballAt) << c.mode << c.x;
        EXPECT_EQ(int(rec->takeStarted().size()), c.whistles) << c.mode << c.x;
    }
}
