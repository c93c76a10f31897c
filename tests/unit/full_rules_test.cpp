// The full rules: where a shot crosses the goal line and whether the keeper
// reaches it; slide tackles won from the front or side, missed from behind
// or out of reach, and the recovery every slide costs.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "control/Goalkeeping.h"

namespace {

using namespace irr;
using grallow::BallFlight;

TEST(SaveGeometry, ShotsCrossTheLineWhereTheirFlightDoes) {
    struct Case {
        const char* shot;
        BallFlight flight;
        bool crosses;
        f32 x;
    } cases[] = {
        {"straight at the left goal", BallFlight::straightLine(0, {0, 0, 1800}, {100, 0, 2200}, 400), true, 67.5f},
        {"straight, short of the line", BallFlight::straightLine(0, {0, 0, 1500}, {0, 0, 2000}, 400), false, 0},
        {"away from the goal", BallFlight::straightLine(0, {0, 0, 1500}, {0, 0, 1000}, 400), false, 0},
        {"arc over the line", BallFlight::arc(0, {-50, 0, 1500}, {-75, 100, 1850}, {-100, 0, 2200}, 2.4f), true,
         -90.5f},
    };
    for (const Case& c : cases) {
        const auto crossing = grallow::crossingOf(c.flight, 2070, +1);
        ASSERT_EQ(crossing.has_value(), c.crosses) << c.shot;
        if (!crossing)
            continue;
        EXPECT_NEAR(crossing->at.Z, 2070, 1) << c.shot;
        EXPECT_NEAR(crossing->at.X, c.x, 2) << c.shot;
        // It crosses when its flight is at the line, not before the kick.
        EXPECT_NEAR(c.flight.positionAt(crossing->time).Z, 2070, 12) << c.shot;
    }
}

TEST(SaveGeometry, ADiveNeedsTimeAfterTheKeeperReacted) {
    const grallow::SaveReach quick = grallow::saveReach(100, 355), later = grallow::saveReach(400, 355),
                             slow = grallow::saveReach(600, 355);
    EXPECT_EQ(quick.standing, quick.diving);
    EXPECT_EQ(quick.stretch, 0) << "no stretch for a ball he has not seen";
    EXPECT_EQ(slow.standing, quick.standing);
    EXPECT_GT(later.diving, later.standing);
    EXPECT_GT(slow.diving, later.diving) << "the longer he has, the farther he dives";
    EXPECT_GT(slow.stretch, 0);
    // A narrow goal's keeper reaches less, and stretches far less.
    const grallow::SaveReach street = grallow::saveReach(600, 100);
    EXPECT_LT(street.diving, slow.diving);
    EXPECT_LT(street.stretch / slow.stretch, street.diving / slow.diving);
}

class FullRules : public test::SimTest {
protected:
    void SetUp() override {
        run("rules full");
        run("dt 16");
        for (int i = 0; i < 11; ++i) {
            run("place t1 " + std::to_string(i) + " " + std::to_string(-1200 + 100 * i) + " -1500");
            run("place t2 " + std::to_string(i) + " " + std::to_string(1200 - 100 * i) + " -1500");
        }
        run("set goalguard false");
    }
    int events(grallow::MatchEvent::Kind kind) {
        int n = 0;
        for (const grallow::MatchEvent& e : noted)
            n += e.kind == kind;
        return n;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            run("ticks 1");
            noted.insert(noted.end(), match().events.begin(), match().events.end());
        }
    }
    std::vector<grallow::MatchEvent> noted;
};

// Team 2's player 0 holds the ball at the centre facing `facing`; team 1's
// player 0 slides at him from `from`, facing him.
TEST_F(FullRules, ASlideWinsFromTheFrontOrSideAndMissesFromBehind) {
    struct Case {
        const char* from;
        f32 x, z;
        int slideFacing, holderFacing;
        bool wins;
    } cases[] = {
        {"the front", 0, -80, 0, 180, true},
        {"the side", -80, 0, 90, 180, true},
        // Facing a little past him: the slide bends to the ball.
        {"the side, aimed a little wide", -80, 0, 60, 180, true},
        {"close behind", 0, 40, 180, 180, true},
        {"behind", 0, 120, 180, 180, false},
        {"the side, facing away", -80, 0, 270, 180, false},
        {"out of reach", 0, -400, 0, 180, false},
        // A holder standing still who turned his back on the ball beside
        // him shields nothing: from the ball's side the slide wins.
        {"the ball's side, the holder turned from it", 0, -150, 0, 0, true},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator fresh(out);
        for (const std::string& line :
             {std::string("rules full"), std::string("set goalguard false"), std::string("set selectedplayer2 0"),
              "place t2 0 0 0 " + std::to_string(c.holderFacing), std::string("place ball 0 0 -30"),
              "place t1 0 " + std::to_string(c.x) + " " + std::to_string(c.z) + " " + std::to_string(c.slideFacing),
              std::string("set selectedplayer 0")})
            fresh.execute(test::words(line));
        auto& m = fresh.match();
        m.t2players()[0].hasball = true;
        fresh.execute(test::words("key KEY_KEY_A down"));
        fresh.execute(test::words("ticks 1"));
        fresh.execute(test::words("key KEY_KEY_A up"));
        // Still sliding at once: the tackle takes a moment.
        EXPECT_TRUE(m.t2players()[0].hasball) << c.from;
        fresh.execute(test::words("ticks 25"));
        EXPECT_EQ(m.t1players()[0].hasball, c.wins) << "a slide from " << c.from;
        EXPECT_FALSE(m.state.teams[0].slide.sliding()) << c.from;
        EXPECT_GT(m.state.teams[0].slide.recoverUntil, m.state.now) << "every slide costs a recovery: " << c.from;
        EXPECT_EQ(m.state.teams[0].slide.downUntil > m.state.now, !c.wins) << "a miss leaves him down: " << c.from;
        // Every miss here is a lunge (from behind, facing away, out of reach):
        // it costs more than the second and a half a near miss does.
        if (!c.wins) {
            EXPECT_GT(m.state.teams[0].slide.downUntil - m.state.now, 2000u) << c.from;
        }
    }
}

TEST_F(FullRules, NoSecondSlideDuringTheRecovery) {
    run("place t1 0 0 0 0");
    run("set selectedplayer 0");
    run("key KEY_KEY_A down");
    ticks(1);
    run("key KEY_KEY_A up");
    ticks(30);
    EXPECT_EQ(events(grallow::MatchEvent::Kind::tackleMissed), 1);
    const grallow::u32 downUntil = match().state.teams[0].slide.downUntil;
    run("key KEY_KEY_A down");
    ticks(1);
    run("key KEY_KEY_A up");
    EXPECT_FALSE(match().state.teams[0].slide.sliding());  // still down: the press does nothing
    // Down, he cannot run either.
    const core::vector3df before = match().t1players()[0].getPosition();
    run("key KEY_UP down");
    ticks(5);
    EXPECT_EQ(match().t1players()[0].getPosition(), before);
    EXPECT_LT(match().state.now, downUntil);
}

// A shot at the left goal (team 2's keeper, player 10, on his line) from
// Z `fromZ`, flying 0.9 of the up line and passing X `toX` at Z 2200.
class Shot {
public:
    Shot(f32 fromZ, f32 toX) : sim_(out_) {
        for (const char* line : {"rules full", "set goalguard false", "set selectedplayer2 0", "place t2 10 0 2030 180",
                                 "events on", "ticks 1"})  // the clock starts: the kick is now
            sim_.execute(test::words(line));
        auto& m = sim_.match();
        const f32 endZ = fromZ + 0.9f * 1440;
        const f32 part = (2200 - fromZ) / (endZ - fromZ);
        m.ball.position = {0, 0, fromZ};
        m.ballPathStart = m.ball.position;
        m.ball.fly(BallFlight::arc(m.state.now, {0, 0, fromZ}, {toX / part / 2, 100, (fromZ + endZ) / 2},
                                   {toX / part, 0, endZ}, 2.4f));
        m.state.pressedby = 1;
        m.t1players()[m.state.selectedplayer()].hasball = false;  // he kicked it
    }
    grallow::ShownMatch& match() { return sim_.match(); }
    void run(const std::string& line) { sim_.execute(test::words(line)); }
    // Plays on until the keeper holds the ball, a goal or a corner is given,
    // or two seconds pass.
    std::string outcome() {
        auto& m = sim_.match();
        for (int i = 0; i < 125; ++i) {
            if (m.t2players()[10].hasball)
                return "held";
            if (m.state.t1score())
                return "goal";
            run("ticks 1");
            for (const grallow::MatchEvent& e : m.events)
                if (e.kind == grallow::MatchEvent::Kind::corner)
                    return "corner";
        }
        return "none";
    }

private:
    std::ostringstream out_;
    sim::Simulator sim_;
};

// A shot from far out gives the keeper time: he moves across and saves, or
// parries a hard one near a post for a corner.  One from close in to the
// corner beats him.
TEST(Keeper, SavesFromFarOutParriesNearThePostAndIsBeatenCloseIn) {
    struct Case {
        const char* shot;
        f32 fromZ, toX;
        const char* outcome;
    } cases[] = {
        {"from far out", 1100, 90, "held"},
        {"from far out, near the post", 1100, 170, "corner"},
        {"from close in, near the post", 1950, 280, "goal"},
        {"from close in, straight at him", 1950, 0, "held"},
    };
    for (const Case& c : cases) {
        Shot shot(c.fromZ, c.toX);
        EXPECT_EQ(shot.outcome(), c.outcome) << c.shot;
        if (std::string(c.outcome) == "held") {
            EXPECT_EQ(shot.match().state.selectedplayer2(), 10) << "the keeper holding the ball is selected: " << c.shot;
        }
    }
}

// In his hands the ball cannot be tackled away, and he does not run with
// it; if his side never plays it on, he kicks it long himself.
TEST(Keeper, TheBallInHisHandsIsSafeAndKickedOnIfHeldTooLong) {
    Shot shot(1950, 0);
    ASSERT_EQ(shot.outcome(), "held");
    auto& m = shot.match();
    const core::vector3df keeperAt = m.t2players()[10].getPosition();
    for (const char* line : {"place t1 0 0 1900 0", "set selectedplayer 0", "key KEY_KEY_A down", "ticks 1",
                             "key KEY_KEY_A up", "joy axis 1 -32767", "ticks 25"})
        shot.run(line);
    EXPECT_TRUE(m.t2players()[10].hasball) << "a slide from the front does not win the ball from his hands";
    EXPECT_EQ(m.t2players()[10].getPosition(), keeperAt) << "he stands while he holds it";
    shot.run("ticks 375");
    EXPECT_FALSE(m.t2players()[10].hasball) << "six seconds on, he has kicked it on";
}

// S never hands the controls to the keeper under the full rules: he keeps
// goal by himself.  Under the designed rules he is a player like any other.
TEST(Keeper, ChangeOfPlayerLeavesTheKeeperOutUnderTheFullRules) {
    for (const char* rules : {"full", "designed"}) {
        std::ostringstream out;
        sim::Simulator sim(out);
        // The keeper is the nearest to the ball, which is too far out for
        // him to come and take it.
        sim.execute(test::words("rules " + std::string(rules)));
        for (int i = 1; i < 10; ++i)
            sim.execute(test::words("place t1 " + std::to_string(i) + " " + std::to_string(100 * i) + " 500"));
        for (const char* line : {"set goalguard false", "place t1 10 0 -1990 0", "place ball 40 0 -1650",
                                 "set selectedplayer 0", "key KEY_KEY_S down", "ticks 1"})
            sim.execute(test::words(line));
        EXPECT_EQ(sim.match().state.selectedplayer() == 10, std::string(rules) == "designed") << rules;
    }
}

// Under the designed rules the keeper never saves and a tackle from behind wins.
TEST(DesignedRules, LongShotOnAnEmptyGoalScoresAndATackleFromBehindWins) {
    std::ostringstream out;
    sim::Simulator sim(out);
    for (const char* line : {"rules designed", "set goalguard false", "place t2 10 0 2030 180", "place ball 0 0 1100"})
        sim.execute(test::words(line));
    auto& m = sim.match();
    m.ball.fly(BallFlight::arc(m.state.now, {0, 0, 1100}, {0, 100, 1748}, {0, 0, 2396}, 2.4f));
    m.state.pressedby = 1;
    sim.execute(test::words("ticks 60"));
    EXPECT_EQ(m.state.t1score(), 1);

    std::ostringstream out2;
    sim::Simulator behind(out2);
    for (const char* line : {"rules designed", "set goalguard false", "set selectedplayer2 0", "place t2 0 0 0 180",
                             "place ball 0 0 -30", "place t1 0 0 60 180", "set selectedplayer 0"})
        behind.execute(test::words(line));
    behind.match().t2players()[0].hasball = true;
    for (const char* line : {"key KEY_KEY_A down", "ticks 1"})
        behind.execute(test::words(line));
    EXPECT_TRUE(behind.match().t1players()[0].hasball);
}

} // namespace
