#include <gtest/gtest.h>

#include <limits>

#include "SimFixture.h"
#include "control/ReceiverSearch.h"

using namespace irr;
using grallow::inSector;

TEST(Sector, ConesOnTheAxesIncludeTheirBorders) {
    const core::vector3df p(0, 0, 0);
    struct Case {
        int angle;
        core::vector3df mate;
        bool found;
    } cases[] = {
        {90, {100, 0, 100}, true},    // 100 ahead, 100 aside: on the border
        {90, {100, 0, 101}, false},
        {90, {100, 0, -100}, true},
        {90, {0, 0, 0}, false},       // not strictly ahead
        {0, {100, 0, 100}, true},
        {0, {-100.5f, 0, 100}, false},
        {180, {-50, 0, -50.9f}, true},  // w = trunc(50.9) = 50
        {180, {-51, 0, -50.9f}, false},
        {270, {-10, 0, 10}, true},
        {270, {-10, 0, 11}, false},
        {360, {0, 0, 500}, true},     // 360 faces like 0
        {361, {0, 0, 500}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inSector(p, c.angle, c.mate), c.found) << c.angle << " " << c.mate.X << "," << c.mate.Z;
}

TEST(Sector, QuadrantsBetweenTheAxes) {
    const core::vector3df p(10, 0, 10);
    struct Case {
        int angle;
        core::vector3df inside, outside;
    } cases[] = {
        {45, {10, 0, 500}, {9, 0, 500}},     // +X +Z, border lines included
        {-30, {400, 0, 10}, {400, 0, 9}},    // negative angles look the same way
        {135, {10, 0, -500}, {11, 0, 11}},   // +X -Z
        {200, {-500, 0, 10}, {-500, 0, 11}}, // -X -Z
        {300, {10, 0, 400}, {11, 0, 400}},   // -X +Z
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(inSector(p, c.angle, c.inside)) << c.angle;
        EXPECT_FALSE(inSector(p, c.angle, c.outside)) << c.angle;
    }
}

namespace {
class SearchTest : public test::SimTest {
protected:
    grallow::Player* team() { return match().t1players(); }
    void put(int i, f32 x, f32 z) { team()[i].setPosition({x, 0, z}); }
    void SetUp() override {
        for (int i = 0; i < 11; ++i)
            put(i, 5000, 5000 + 100 * i);  // everyone far away
    }
};
} // namespace

TEST_F(SearchTest, SectorSearchPicksTheNearestAndTiesToTheLowerIndex) {
    put(0, 0, 0);
    team()[0].facingangle = 90;
    put(7, 300, 10);
    put(4, 200.9f, 0);  // distance 200.9 → 200
    put(3, 200.4f, 0);  // 200 too: lower index wins
    EXPECT_EQ(grallow::sectorSearch(team(), 11, 0, {0, 0, 0}, team()[0].facingangle), 3);
    team()[0].facingangle = 270;
    EXPECT_EQ(grallow::sectorSearch(team(), 11, 0, {0, 0, 0}, team()[0].facingangle), -1);
}

TEST_F(SearchTest, NearestAndFarthestLeaveOutSelectionAndTaker) {
    put(0, 0, 0);
    put(1, 10, 0);
    put(2, 20, 0);
    // The current selection (0) is nearest but left out; the taker (1) too.
    EXPECT_EQ(grallow::nearestTo(team(), 11, 0, {0, 0, 0}, 100000, 1), 2);
    // Nobody within the bound: the selection stands.
    EXPECT_EQ(grallow::nearestTo(team(), 3, 0, {-9000, 0, -9000}, 10000), 0);
    // Farthest of 0..9 only: the keeper at index 10 is never chosen.
    put(10, -9000, -9000);
    EXPECT_EQ(grallow::farthestFrom(team(), 10, 0, {0, 0, 0}), 9);
}

// Distances beyond the int range saturate instead of wrapping (a float too
// large for an int has no int value): a player lost far away is the
// farthest, never the nearest.
TEST_F(SearchTest, DistancesBeyondTheIntRangeSaturate) {
    const int most = std::numeric_limits<int>::max();
    struct Case {
        core::vector3df at;
        int distance;
    } cases[] = {
        {{200.9f, 0, 0}, 200},
        {{2.1e9f, 0, 0}, 2100000000},
        {{3e9f, 0, 0}, most},
        {{0, 0, -1e30f}, most},
        {{std::numeric_limits<f32>::infinity(), 0, 0}, most},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grallow::truncatedDistance(c.at, {0, 0, 0}), c.distance) << c.at.X << ", " << c.at.Z;
    put(0, 0, 0);
    put(1, 3e9f, 0);
    EXPECT_EQ(grallow::nearestTo(team(), 11, 0, {0, 0, 0}, 100000), 2);
    EXPECT_EQ(grallow::farthestFrom(team(), 11, 0, {0, 0, 0}), 1);
}
