// The team logic's frame on a whole match: the gate, the axes without a
// zone, the possession scan and the recorded targets.
#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "TestSupport.h"
#include "teamlogic/TeamLogic.h"
#include "teamlogic/ZonePositioning.h"
#include "teamlogic/ZoneTargets.h"

using namespace irr;
using namespace grallow;

namespace {

struct Pose {
    core::vector3df position;
    int facing, animation;
    bool operator==(const Pose&) const = default;
};

// Kick-off layout, nobody on the ball, kick-off already played; every
// player's animation speed set to a mark that neither a step (30) nor a
// hold (1) leaves.
class TeamLogicFrame : public test::SimTest {
protected:
    void start(const char* mode) {
        run(std::string("mode ") + mode);
        run(mode == std::string("street") ? "ground 7" : "ground 1");
        state().goalguard = false;
        state().frameDeltaTime = 0.01f;
        for (int i = 0; i < match().pn; ++i)
            for (Player* p : {t1(i), t2(i)})
                p->setAnimationSpeed(7);
    }
    Player* t1(int i) { return &match().t1players()[i]; }
    Player* t2(int i) { return &match().t2players()[i]; }
    std::vector<Pose> poses() {
        std::vector<Pose> out;
        for (int i = 0; i < match().pn; ++i)
            for (Player* p : {t1(i), t2(i)})
                out.push_back({p->getPosition(), p->facingangle, p->getAnimationSpeed()});
        return out;
    }
    bool anyTarget() {
        for (int i = 0; i < maxPlayers; ++i)
            if (match().t1targets()[i] || match().t2targets()[i])
                return true;
        return false;
    }
    // Both modes' team logic, as the frame calls them.
    void teamLogic() {
        vuvuzella(match());
        vuvuzellastreet(match());
    }
    // Nothing moved, turned or held, and no target recorded.
    void expectIdle(const char* why) {
        const std::vector<Pose> before = poses();
        teamLogic();
        EXPECT_EQ(poses(), before) << why;
        EXPECT_FALSE(anyTarget()) << why;
    }
};

} // namespace

TEST_F(TeamLogicFrame, EveryRestartFlagStopsIt) {
    start("classic");
    run("place ball 500 0 1500");
    for (const char* flag : {"goalguard", "upthrowinguard", "leftout", "rightout", "upleftcorner", "uprightcorner",
                             "downthrowinguard", "downleftcorner", "downrightcorner"}) {
        test::stateFlag(state(), flag) = true;
        expectIdle(flag);
        test::stateFlag(state(), flag) = false;
    }
    // The thrower's own flags are not part of the gate.
    state().t1throwinguard() = state().t2throwinguard() = true;
    teamLogic();
    EXPECT_TRUE(anyTarget());
}

TEST_F(TeamLogicFrame, NoZoneOnEitherAxis) {
    start("classic");
    for (const char* ball : {"place ball 0 0 1500", "place ball 500 0 0", "place ball 0 0 0"}) {
        run(ball);
        expectIdle(ball);
    }
}

TEST_F(TeamLogicFrame, StreetModeIsIdleInClassicAndClassicInStreet) {
    start("classic");
    run("place ball 200 0 500");
    const std::vector<Pose> before = poses();
    vuvuzellastreet(match());
    EXPECT_EQ(poses(), before);
    EXPECT_FALSE(anyTarget());
}

TEST_F(TeamLogicFrame, ClassicIsIdleInStreetMode) {
    start("street");
    run("place ball 200 0 500");
    const std::vector<Pose> before = poses();
    vuvuzella(match());
    EXPECT_EQ(poses(), before);
    EXPECT_FALSE(anyTarget());
    // ... while the street logic acts for its three a side only.
    vuvuzellastreet(match());
    for (int i = 0; i < maxPlayers; ++i) {
        EXPECT_EQ(match().t1targets()[i].has_value(), i < 3) << i;
        EXPECT_EQ(match().t2targets()[i].has_value(), i < 3) << i;
    }
    EXPECT_EQ(*match().t1targets()[2], core::vector3df(100, 0, -164));
}

TEST_F(TeamLogicFrame, EveryPlayerButTheSelectedStepsTowardHisTarget) {
    start("classic");
    state().selectedplayer() = 4;
    state().selectedplayer2() = 10;
    run("place ball 500 0 1500");  // zone 1, free ball: team-1-ball set
    const std::vector<Pose> before = poses();
    teamLogic();
    EXPECT_EQ(*match().t1targets()[0], core::vector3df(68, 0, 1748.4f));
    EXPECT_EQ(*match().t2targets()[4], core::vector3df(75, 0, 1542));
    for (int team = 0; team < 2; ++team) {
        for (int i = 0; i < maxPlayers; ++i) {
            Player* p = team == 0 ? t1(i) : t2(i);
            const Pose& was = before[2 * i + team];
            const bool selected = i == (team == 0 ? state().selectedplayer() : state().selectedplayer2());
            const core::vector3df target = *(team == 0 ? match().t1targets() : match().t2targets())[i];
            SCOPED_TRACE(testing::Message() << "team " << team + 1 << " player " << i);
            // From the kick-off layout everyone is far from the zone-1 shape:
            // beyond 42.5 at least one offset exceeds 30.
            ASSERT_GT(was.position.getDistanceFrom(target), 42.5f);
            if (selected) {
                EXPECT_EQ(p->getPosition(), was.position);
                EXPECT_EQ(p->getAnimationSpeed(), 1);
            } else {
                EXPECT_LT(p->getPosition().getDistanceFrom(target), was.position.getDistanceFrom(target));
                EXPECT_EQ(p->getAnimationSpeed(), 30);
            }
        }
    }
}

TEST_F(TeamLogicFrame, PossessionOfAnyPlayerChoosesTheSet) {
    start("classic");
    run("place ball 700 0 400");  // zone 3: team 1's set unless team 2 holds the ball
    core::vector3df t1ball[11], t2ball[11], scratch[11];
    classicTargets(3, BallSet::team1Ball, linesOf(match().stat), 700, 400, t1ball, scratch);
    classicTargets(3, BallSet::team2Ball, linesOf(match().stat), 700, 400, t2ball, scratch);
    teamLogic();
    EXPECT_EQ(*match().t1targets()[9], t1ball[9]);
    // A team-2 player nobody controls holding the ball still counts.
    t2(6)->hasball = true;
    teamLogic();
    EXPECT_EQ(*match().t1targets()[9], t2ball[9]);
    EXPECT_NE(t1ball[9], t2ball[9]);
}
