/*
 * Checks the starting data of a match: player scale, ground lines, and where both teams stand at
 * kick-off in classic and street mode. The layout tests send text commands to the fixture's
 * simulator, then pass a table of expected spots to one shared checker that reads the live
 * players. The last test builds its own simulator over an empty media folder, so it must swap the
 * process-wide media root and put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SimFixture.h"
#include "media/MediaPath.h"
#include "pitch/GroundCatalogue.h"
#include "pitch/Squads.h"

using namespace irr;

// Larger h and w give a smaller scale, in whole numbers: 180/70 gives 10 on each axis, while
// 195/80 gives 9, 8, 8.
TEST(PlayerScale, IntegerDivisionsTruncate) {
    struct Case {
        int h, w;
        core::vector3df scale;
    } cases[] = {
        {180, 70, {10, 10, 10}}, {195, 80, {9, 8, 8}}, {182, 75, {9, 9, 9}}, {155, 60, {11, 11, 11}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grallow::playerScale(c.h, c.w), c.scale) << c.h << "/" << c.w;
}

TEST(GroundCatalogue, AsymmetricGroundsKeepTheirLines) {
    // An id without an entry gives null, and 5 is such a gap: 4 and 7 on either side of it exist.
    ASSERT_EQ(grallow::findGround(5), nullptr);
    const grallow::PitchLines& one = grallow::findGround(1)->lines;
    EXPECT_EQ(one.leftGoalUpLine, 170);
    EXPECT_EQ(one.leftGoalDownLine, -185);
    for (unsigned id : {3u, 4u}) {
        EXPECT_EQ(grallow::findGround(id)->lines.upLine, 1330);
        EXPECT_EQ(grallow::findGround(id)->lines.downLine, -1340);
    }
    const grallow::Ground& street = *grallow::findGround(7);
    EXPECT_EQ(street.lines.downLine, -800);
    EXPECT_EQ(street.lines.upLine, 770);
    EXPECT_EQ(street.scale, core::vector3df(40, 40, 40));
    EXPECT_FALSE(street.lightning);
}

namespace {

// One player's expected spot: team 1 reads the first team's array, another value the second's, and
// index counts from 0. The angle is in whole degrees about Y, where 90 looks along +X.
struct Expected {
    int team, index;
    f32 x, z;
    int angle;
};

void expectSpots(grallow::Match& m, std::initializer_list<Expected> spots) {
    for (const Expected& e : spots) {
        const grallow::Player* p = &(e.team == 1 ? m.t1players() : m.t2players())[e.index];
        EXPECT_FLOAT_EQ(p->getPosition().X, e.x) << "team " << e.team << " player " << e.index;
        EXPECT_FLOAT_EQ(p->getPosition().Z, e.z) << "team " << e.team << " player " << e.index;
        EXPECT_EQ(p->getPosition().Y, 0);
        EXPECT_EQ(p->facingangle, e.angle);
        // The facing angle and the node's rotation are stored separately, so both are checked
        // against the same number.
        EXPECT_EQ(p->getRotation(), core::vector3df(0, f32(e.angle), 0));
        EXPECT_FALSE(p->hasball);
    }
}

class SquadTest : public test::SimTest {};

} // namespace

TEST_F(SquadTest, ClassicKickOffLayoutOnGroundOne) {
    expectSpots(match(), {{1, 0, -30, 0, 90},
                          {1, 1, 150, 0, 270},
                          {1, 2, 936, -724.5f, 0},
                          {1, 6, -936, -1345.5f, 0},
                          {1, 10, 0, -1966.5f, 0},
                          {2, 0, 360, 372.6f, 180},
                          {2, 1, -360, 372.6f, 180},
                          {2, 10, 0, 1966.5f, 180}});
    EXPECT_EQ(match().playernames2()[10].getPosition(), core::vector3df(0, 120, 1966.5f));
    // Compares the text of the names, not their pointers.
    EXPECT_STREQ(match().namearray1()[10], grallow::team1Names[10]);
}

TEST_F(SquadTest, StreetLayout) {
    run("mode street");
    run("ground 7");
    expectSpots(match(), {{1, 0, -30, 0, 90},
                          {1, 1, 150, 0, 270},
                          {1, 2, 0, -498, 0},
                          {2, 0, 154, 332, 180},
                          {2, 1, -160, 332, 180},
                          {2, 2, 0, 581, 180}});
}

// Both distances are 0.65 of their own touchline: 1330 gives 864.5 on the up side, 1340 gives 871
// on the down side.
TEST_F(SquadTest, DownSidePlayersStandFurtherOutOnAsymmetricGrounds) {
    run("ground 3");
    expectSpots(match(), {{1, 2, 864.5f, -724.5f, 0}, {1, 5, -871, -724.5f, 0}});
}

// A media folder without the player and ground models: nothing is drawn for
// them, and the match plays on exactly as before.
TEST(MissingMedia, MatchRunsWithoutModels) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side from sharing, and deleting, one
    // folder.
    const fs::path empty = fs::temp_directory_path() / ("grallow-nomedia-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const std::string saved = grallow::mediaRoot();
    grallow::setMediaRoot(empty.string());
    {
        // The inner scope destroys the simulator before the media root is restored and the folder
        // removed.
        std::ostringstream out;
        sim::Simulator s(out);
        const int ticks = 25;
        for (const std::string& line :
             {std::string("set goalguard false"), std::string("key KEY_UP down"), "ticks " + std::to_string(ticks)})
            s.execute(test::words(line));
        auto& m = s.match();
        // Null nodes prove that the models really were missing; the position checks below then
        // show that movement does not depend on them.
        EXPECT_EQ(m.scene.teams[0].figures[0], nullptr);
        EXPECT_EQ(m.scene.groundNode, nullptr);
        EXPECT_TRUE(m.t1players()[0].hasball);  // picked up the kick-off ball
        const f32 ran = ticks * grallow::MOVEMENT_SPEED * grallow::tickMs / 1000;  // 80 up the pitch
        EXPECT_NEAR(m.t1players()[0].getPosition().X, -30 + ran, 1e-3);
        EXPECT_EQ(m.t1players()[0].facingangle, 90);
        // The ball stays 30 ahead of the runner: he goes from -30 to 50, so it ends at 80.
        EXPECT_NEAR(m.ball.position.X, -30 + ran + 30, 1e-3);
    }
    // Later tests in this process read the same root. The checks above are EXPECT, since a failing
    // ASSERT would return before this line.
    grallow::setMediaRoot(saved);
    fs::remove_all(empty);
}
