// Under the full rules a defender in the ball's way wins it: a pass along
// the ground through his lane, a shot struck into him (it bounces off), a
// dribble run into his feet; and the nearest free man steps into a holder's
// path in his own half.
#include <gtest/gtest.h>

#include <cmath>

#include "SimFixture.h"

namespace {

using namespace irr;

// Team 1's player 0 holds the ball at the centre facing +Z; everyone else
// stands far off, behind him, unless a case places him.
class InTheWay {
public:
    explicit InTheWay(const std::string& rules = "full") : sim_(out_) {
        run("rules " + rules);
        run("set goalguard false");
        for (int i = 0; i < 11; ++i) {
            run("place t1 " + std::to_string(i) + " " + std::to_string(-1200 + 100 * i) + " -1500");
            run("place t2 " + std::to_string(i) + " " + std::to_string(1200 - 100 * i) + " -1500");
        }
        run("place t1 0 0 0 0");
        run("set selectedplayer 0");
        run("set selectedplayer2 0");
        run("place ball 0 0 30");
        match().t1players()[0].hasball = true;
    }
    void run(const std::string& line) { sim_.execute(test::words(line)); }
    grallow::ShownMatch& match() { return sim_.match(); }
    int noted(grallow::MatchEvent::Kind kind, int team) {
        int n = 0;
        for (const grallow::MatchEvent& e : seen_)
            n += e.kind == kind && e.team == team;
        return n;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            run("ticks 1");
            seen_.insert(seen_.end(), match().events.begin(), match().events.end());
        }
    }
    void press(const char* key) {
        run(std::string("key ") + key + " down");
        ticks(1);
        run(std::string("key ") + key + " up");
    }

private:
    std::ostringstream out_;
    sim::Simulator sim_;
    std::vector<grallow::MatchEvent> seen_;
};

TEST(InTheWay, APassThroughADefendersLaneIsCutOut) {
    struct Case {
        const char* defender;
        f32 x;
        bool cut;
    } cases[] = {{"in the lane", 10, true}, {"a stride wide of it", 120, false}};
    for (const Case& c : cases) {
        InTheWay t;
        t.run("place t1 1 0 600 0");  // the receiver
        t.run("place t2 3 " + std::to_string(c.x) + " 300 180");
        t.press("KEY_KEY_S");
        t.ticks(60);
        const auto& m = t.match();
        EXPECT_EQ(m.t2players()[3].hasball, c.cut) << c.defender;
        EXPECT_EQ(m.t1players()[1].hasball, !c.cut) << c.defender;
        EXPECT_EQ(t.noted(grallow::MatchEvent::Kind::interception, 2), c.cut ? 1 : 0) << c.defender;
        // Whoever cuts it out is the one his side steers from then on.
        if (c.cut) {
            EXPECT_EQ(m.state.selectedplayer2(), 3) << c.defender;
        }
    }
}

TEST(InTheWay, AShotStruckIntoADefenderBouncesOffHim) {
    InTheWay t;
    t.run("place t2 3 0 80 180");
    t.press("KEY_KEY_D");
    t.ticks(3);
    const auto& m = t.match();
    EXPECT_EQ(t.noted(grallow::MatchEvent::Kind::interception, 2), 1);
    ASSERT_TRUE(m.ball.flying);
    EXPECT_EQ(m.ball.flight.kind, grallow::BallFlight::Kind::straight) << "off him along the ground";
    EXPECT_EQ(m.state.pressedby, 2) << "the last to touch it: his side";
    EXPECT_FALSE(m.t2players()[3].hasball);
    // It goes nowhere near the goal it was struck at.
    EXPECT_LT(m.ball.flight.to.Z, 400);
}

TEST(InTheWay, ADribbleIntoADefendersFeetIsHis) {
    struct Case {
        const char* defender;
        f32 x, z;
        bool takes;
    } cases[] = {{"on the ball's path", 0, 45, true}, {"beside it", 45, 45, false}};
    for (const Case& c : cases) {
        InTheWay t;
        t.run("place t2 3 " + std::to_string(c.x) + " " + std::to_string(c.z) + " 180");
        t.ticks(1);
        const auto& m = t.match();
        EXPECT_EQ(m.t2players()[3].hasball, c.takes) << c.defender;
        EXPECT_EQ(m.t1players()[0].hasball, !c.takes) << c.defender;
        if (!c.takes)
            continue;
        EXPECT_EQ(m.state.selectedplayer2(), 3) << c.defender;
        // The man robbed cannot win it straight back: his side is off balance.
        EXPECT_GT(m.state.teams[0].slide.recoverUntil, m.state.now) << c.defender;
        t.run("place t1 4 0 " + std::to_string(m.ball.position.Z + 10) + " 0");
        t.ticks(1);
        EXPECT_TRUE(m.t2players()[3].hasball) << "no steal straight back: " << c.defender;
    }
}

// Team 2 holds the ball; team 1 defends the goal at Z -2070.
TEST(InTheWay, TheNearestFreeManStepsIntoTheHoldersPathInHisOwnHalf) {
    struct Case {
        const char* where;
        const char* rules;
        f32 ballZ;
        bool covers;
    } cases[] = {
        {"in his own half", "full", -1000, true},
        {"far up the pitch", "full", 1500, false},
        {"as first made", "designed", -1000, false},
    };
    for (const Case& c : cases) {
        InTheWay t(c.rules);
        auto& m = t.match();
        m.t1players()[0].hasball = false;
        t.run("place t1 0 -1200 " + std::to_string(c.ballZ + 600));  // the steered man, far off
        // Off the middle line, where no zone starts.
        t.run("place t2 0 20 " + std::to_string(c.ballZ + 30) + " 180");
        t.run("place ball 20 0 " + std::to_string(c.ballZ));
        t.run("place t1 5 300 " + std::to_string(c.ballZ + 100));
        m.t2players()[0].hasball = true;
        t.ticks(1);
        ASSERT_TRUE(m.t1targets()[5].has_value()) << c.where;
        const core::vector3df ball = m.ball.position;
        const core::vector3df target = *m.t1targets()[5];
        const f32 gap = core::vector2df(target.X - ball.X, target.Z - ball.Z).getLength();
        const bool betweenBallAndGoal = target.Z < ball.Z && std::fabs(target.X) < 40;
        EXPECT_EQ(gap < 80 && betweenBallAndGoal, c.covers)
            << c.where << ": target (" << target.X << ", " << target.Z << "), ball (" << ball.X << ", " << ball.Z
            << ")";
    }
}

} // namespace
