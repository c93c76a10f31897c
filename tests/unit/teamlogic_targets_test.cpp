// Zones, target-set choice and the formation tables, checked against
// positions worked out by hand from the formation rules.
#include <gtest/gtest.h>

#include <optional>

#include "pitch/GameMode.h"
#include "pitch/GroundCatalogue.h"
#include "teamlogic/ZoneTargets.h"
#include "teamlogic/Zones.h"

using namespace grallow;
using irr::f32;
using irr::core::vector3df;

namespace {

const PitchLines& ground(unsigned id) { return findGround(id)->lines; }

// Zone, set and targets exactly as the frame computes them.
struct Targets {
    std::optional<int> zone;
    BallSet set = BallSet::team1Ball;
    vector3df t[2][11];
};

Targets evaluate(gamemode mode, const PitchLines& lines, f32 bx, f32 bz, bool t1has, bool t2has) {
    Targets f;
    f.zone = zoneOf(bx, bz, lines);
    if (!f.zone)
        return f;
    f.set = ballSetFor(*f.zone, t1has, t2has);
    (mode == CLASSIC ? classicTargets : streetTargets)(*f.zone, f.set, lines, bx, bz, f.t[0], f.t[1]);
    return f;
}

} // namespace

TEST(TeamLogicTargets, WorkedExamples) {
    const PitchLines asymmetric = ground(3);  // up 1330, down -1340, left-goal down post -165
    struct Case {
        gamemode mode;
        PitchLines lines;
        f32 bx, bz;
        bool t1has, t2has;
        int zone;
        BallSet set;
        int team;  // 1 or 2
        int player;
        f32 x, z;
    } cases[] = {
        // First stadium, free ball in the left end, up side.
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 1, 0, 68, 1748.4f},
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 1, 6, -724, 465},
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 1, 10, 59.027779f, -1966.5f},
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 2, 3, 363, 1438.5f},
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 2, 4, 75, 1542},
        {CLASSIC, ground(1), 500, 1500, false, false, 1, BallSet::team1Ball, 2, 10, 59.027779f, 1966.5f},
        // The same ball on the down side: player 1 takes player 0's place.
        {CLASSIC, ground(1), -500, 1500, false, false, 2, BallSet::team1Ball, 1, 1, -68, 1748.4f},
        // Zone 6's one cell that breaks the mirror, and its zone-5 twin.
        {CLASSIC, ground(1), -300, -1500, true, false, 6, BallSet::team1Ball, 2, 3, 708, -465},
        {CLASSIC, ground(1), 300, -1500, true, false, 5, BallSet::team1Ball, 2, 4, -708, -258},
        // Down line not the negative of the up line: the mirror uses D itself.
        {CLASSIC, asymmetric, -600, 1200, true, false, 2, BallSet::team1Ball, 1, 1, -198, 1448.4f},
        {CLASSIC, asymmetric, -600, 1200, true, false, 2, BallSet::team1Ball, 2, 2, 575, 1689},
        // Keepers: bx·GD/D for both in zone 2 with team 1 on the ball ...
        {CLASSIC, asymmetric, -600, 1200, true, false, 2, BallSet::team1Ball, 1, 10, -73.8806f, -1966.5f},
        {CLASSIC, asymmetric, -600, 1200, true, false, 2, BallSet::team1Ball, 2, 10, -73.8806f, 1966.5f},
        // ... but team 1's keeper keeps bx·GU/U (-600·160/1330) when team 2 has it.
        {CLASSIC, asymmetric, -600, 1200, false, true, 2, BallSet::team2Ball, 1, 10, -72.180451f, -1966.5f},
        {CLASSIC, asymmetric, -600, 1200, false, true, 2, BallSet::team2Ball, 2, 10, -73.8806f, 1966.5f},
        // Street ground: left 830, right -830, up 770, down -800.
        {STREET, ground(7), 200, 500, false, false, 1, BallSet::team1Ball, 1, 2, 100, -164},
        {STREET, ground(7), 200, 500, false, false, 1, BallSet::team1Ball, 2, 2, 100, 665},
        {STREET, ground(7), 200, 300, false, false, 3, BallSet::team1Ball, 1, 0, -416, 549},
        {STREET, ground(7), 200, 300, false, false, 3, BallSet::team1Ball, 2, 2, 100, 565},
        {STREET, ground(7), -200, -500, true, false, 6, BallSet::team1Ball, 2, 1, 200, 413},
        {STREET, ground(7), -200, -500, false, false, 6, BallSet::team2Ball, 1, 2, -100, -665},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == CLASSIC ? "classic" : "street") << " ball (" << c.bx << ", "
                                        << c.bz << ") team " << c.team << " player " << c.player);
        const Targets f = evaluate(c.mode, c.lines, c.bx, c.bz, c.t1has, c.t2has);
        ASSERT_EQ(f.zone, c.zone);
        EXPECT_EQ(f.set, c.set);
        const vector3df& t = f.t[c.team - 1][c.player];
        EXPECT_NEAR(t.X, c.x, 1e-3);
        EXPECT_EQ(t.Y, 0);
        EXPECT_NEAR(t.Z, c.z, 1e-3);
    }
}

// Where U = -D the down side is the up side reflected across the pitch's
// long axis: for the reflected ball, player m(i) stands where player i
// stood, reflected.  Exactly one field player's cell departs from that.
TEST(TeamLogicTargets, DownSideReflectsUpSideWithOneException) {
    const PitchLines symmetric = ground(1);
    struct Ball {
        f32 bx, bz;
    } balls[] = {{500, 1500}, {700, 400}, {300, -1500}, {900, -600}};  // zones 1, 3, 5, 7
    int departures = 0;
    for (const Ball& b : balls) {
        const int upZone = *zoneOf(b.bx, b.bz, symmetric);
        for (BallSet set : {BallSet::team1Ball, BallSet::team2Ball}) {
            vector3df up[2][11], down[2][11];
            classicTargets(upZone, set, symmetric, b.bx, b.bz, up[0], up[1]);
            classicTargets(upZone + 1, set, symmetric, -b.bx, b.bz, down[0], down[1]);
            for (int team = 0; team < 2; ++team) {
                for (int i = 0; i < fieldPlayers; ++i) {
                    const vector3df& mirror = down[team][wingPartner[i]];
                    EXPECT_FLOAT_EQ(mirror.X, -up[team][i].X);
                    if (mirror.Z != up[team][i].Z) {
                        ++departures;
                        EXPECT_EQ(upZone + 1, 6);
                        EXPECT_EQ(set, BallSet::team1Ball);
                        EXPECT_EQ(team, 1);
                        EXPECT_EQ(wingPartner[i], 3);
                        EXPECT_FLOAT_EQ(mirror.Z, b.bz + 0.5 * symmetric.leftLine);
                    }
                }
            }
        }
    }
    EXPECT_EQ(departures, 1);
}

TEST(TeamLogicZones, QuarterLinesAndAxes) {
    PitchLines odd = ground(1);
    odd.leftLine = 2071;
    odd.rightLine = -2071;  // quarter lines 1035 and -1035: halved toward zero
    struct Case {
        PitchLines lines;
        f32 bx, bz;
        std::optional<int> zone;
    } cases[] = {
        {ground(1), 1, 2000, 1},   {ground(1), -1, 2000, 2},  {ground(1), 1, 1, 3},
        {ground(1), -1, 1, 4},     {ground(1), 1, -2000, 5},  {ground(1), -1, -2000, 6},
        {ground(1), 1, -1, 7},     {ground(1), -1, -1, 8},
        // On a quarter line the ball belongs to the middle of its half.
        {ground(1), 1, 1035, 3},   {ground(1), 1, 1035.01f, 1}, {ground(1), -1, -1035, 8},
        {ground(1), -1, -1035.01f, 6}, {ground(7), 1, 415, 3}, {ground(7), 1, 415.01f, 1},
        {odd, 1, 1035.5f, 1},      {odd, 1, -1035.5f, 5},
        // On either axis there is no zone.
        {ground(1), 0, 1500, std::nullopt}, {ground(1), 500, 0, std::nullopt},
        {ground(1), 0, 0, std::nullopt},    {ground(7), 0, -500, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoneOf(c.bx, c.bz, c.lines), c.zone) << "ball (" << c.bx << ", " << c.bz << ")";
}

TEST(TeamLogicZones, TargetSetByPossession) {
    struct Case {
        bool t1has, t2has;
        BallSet leftHalf, rightHalf;
    } cases[] = {
        // A free ball belongs to the team attacking that half.
        {false, false, BallSet::team1Ball, BallSet::team2Ball},
        {true, false, BallSet::team1Ball, BallSet::team1Ball},
        {false, true, BallSet::team2Ball, BallSet::team2Ball},
        // Both holding: the half's defenders win.
        {true, true, BallSet::team2Ball, BallSet::team1Ball},
    };
    for (const Case& c : cases) {
        for (int zone = 1; zone <= zoneCount; ++zone)
            EXPECT_EQ(ballSetFor(zone, c.t1has, c.t2has), zone <= 4 ? c.leftHalf : c.rightHalf)
                << "zone " << zone << " t1 " << c.t1has << " t2 " << c.t2has;
    }
}
